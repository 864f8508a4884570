#pragma once

#include "project/CueId.h"
#include "project/MusicalStructure.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vellumar
{
enum class CueDifficulty : std::int32_t
{
    standard = 0,
    difficult = 1,
    complex = 2
};

// Stored as an integer: a value other than completed counts as not completed.
enum class CueStatus : std::int32_t
{
    inProgress = 0,
    completed = 1
};

// One cue of the project's cue list.
struct Cue
{
    CueId id;
    std::string cueNumber;
    std::string cueName;
    std::int32_t reelNumber = 1;
    std::string timecodeIn = "00:00:00:00";
    std::string timecodeOut = "00:00:00:00";
    double durationSeconds = 0.0;
    CueDifficulty difficulty = CueDifficulty::standard;
    CueStatus status = CueStatus::inProgress;
    std::string notes;
    std::optional<MusicalStructure> musicalStructure;
    std::optional<std::string> calculatorSession; // session document JSON text

    // True when the cue carries a calculator session with some text.
    bool hasCalculatorSession() const noexcept;

    // True when the cue carries a musical structure with at least one section.
    bool hasMusicalStructure() const noexcept;

    bool isCompleted() const noexcept { return status == CueStatus::completed; }

    // Texts byte for byte, reals within the record tolerance; an absent
    // structure or session only equals an absent one.
    bool operator== (const Cue& other) const noexcept;
};
} // namespace vellumar
