#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vellumar
{
// One tempo section of a cue's musical structure.
struct MusicalStructureSegment
{
    std::int32_t segmentIndex = 0;
    std::string segmentName;
    std::string timecodeIn = "00:00:00:00";
    std::string timecodeOut = "00:00:00:00";
    double bpm = 0.0;
    std::int32_t meterNumerator = 4;
    std::int32_t meterDenominator = 4;
    std::int32_t bars = 0;
    double beats = 0.0;
    double totalBeats = 0.0;
    double durationSeconds = 0.0;

    bool operator== (const MusicalStructureSegment& other) const noexcept;
};

// The tempo map of a cue that came from the Calculator, sections in playing
// order.
struct MusicalStructure
{
    std::string timecodeIn = "00:00:00:00";
    std::string timecodeOut = "00:00:00:00";
    double durationSeconds = 0.0;
    std::vector<MusicalStructureSegment> segments;

    // Sections are compared position by position.
    bool operator== (const MusicalStructure& other) const noexcept;
};
} // namespace vellumar
