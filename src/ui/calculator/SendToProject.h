#pragma once

#include "calculator/OperationResult.h"
#include "calculator/SegmentData.h"
#include "project/Cue.h"
#include "project/ProjectData.h"
#include "ui/UiServices.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace vellumar
{
// The decisions of Send To Project, which turns the Calculator's selected cue
// group into a project cue: which project cue it lands on, whether it may be
// sent at all, and the texts of its boxes. The main component runs them
// against its project and shows the boxes.

// The cue number with white space trimmed at both ends: what cues are matched by.
juce::String cueNumberKey (const Cue& cue);

// Same reel, and the same non-empty cue number key ignoring case.
bool isSameCueNumberAndReel (const Cue& a, const Cue& b);

// "A project cue already exists with Reel 1 / Cue 1M2: Opening."
juce::String describeExistingProjectCue (const Cue& cue);

// The project's reels, taken as 1 when fewer than 2 are set.
int projectReelCount (const ProjectInfo& info);

// The reel is one of the project's (any reel up to its reel count).
bool isReelInProject (const ProjectInfo& info, int reel);

// The "Invalid Reel Number" text for a cue on that reel.
juce::String invalidReelText (const ProjectInfo& info, int reel);

// Where a converted cue group goes.
struct SendToProjectPlan
{
    enum class Step
    {
        // The group came from a project cue that still exists: update it,
        // whatever its number and reel say now.
        updateSourceCue,
        // No cue number, or no reel given: nothing is sent.
        missingCueNumberOrReel,
        // A new cue, once its reel is checked.
        addNewCue,
        // A project cue has its number and reel: ask, once its reel is checked.
        askToUpdateMatchingCue
    };

    Step step = Step::addNewCue;

    // The source or the matching cue (a copy), for those two steps.
    std::optional<Cue> projectCue;
};

// The plan for a group that converted into `converted`. The source cue is
// the project cue whose id is exactly the first segment's trimmed
// sourceProjectCueId; the matching cue the first that isSameCueNumberAndReel.
SendToProjectPlan planSendToProject (const ProjectData& project,
                                     const std::vector<SegmentData>& group,
                                     const Cue& converted);

// The calculator cue taking over the project cue's id, number, name, reel,
// difficulty, status and notes; it keeps its own timecodes, duration,
// structure and session.
Cue withProjectCueIdentity (Cue calculatorCue, const Cue& projectCue);

// A refused add or update as the user reads it: the model's message, else
// its first detail, else the fallback. A text about the internal cue ID
// becomes the fallback: the identifier means nothing to the user.
juce::String cueOperationFailureText (const OperationResult& result, const juce::String& fallback);

// The answers of the split-schedule question.
enum class SplitScheduleChoice
{
    cancel = 0,
    keepExistingSplitSchedule = 1,
    keepOnlyOriginalBlock = 2
};

// Every block of the cue as stored, and the one block left after "Keep only
// original schedule block": the earliest valid one. The old list holds the
// blocks with unusable dates too, so that undoing the trim restores them all.
// None when the cue has no valid block.
struct OriginalBlockTrim
{
    std::vector<ScheduleAssignment> oldBlocks;
    std::vector<ScheduleAssignment> newBlocks;
};

std::optional<OriginalBlockTrim> trimToOriginalBlock (const ProjectData& project, const CueId& cueId);

// The number of the cue's valid blocks.
int countValidBlocks (const ProjectData& project, const CueId& cueId);

// "Update this cue?" about the matching cue: Update (1, Return) or Cancel (0, Escape).
UiServices::QuestionBox updateCueQuestion (const Cue& matchingCue, juce::Component* owner);

// The three-way question about a cue with two or more blocks.
UiServices::QuestionBox splitScheduleQuestion (juce::Component* owner);
} // namespace vellumar
