/*
 * Holds the read-only decisions of Send To Project: lookups by id and by cue number plus reel, the
 * plan step for a converted cue group, the merge of identity fields for an update, and the texts
 * and question boxes the main component shows. Each function reads the ProjectData it is given and
 * returns a value without changing the project. planSendToProject checks in a fixed order, so an
 * existing source cue wins over a number-and-reel match. trimToOriginalBlock returns both block
 * lists, so the caller can apply the trim or undo it.
 */
#include "ui/calculator/SendToProject.h"

#include "common/Utf8Text.h"
#include "ui/project/CueBlockList.h"

namespace vellumar
{
namespace
{
const Cue* findCueById (const ProjectData& project, const juce::String& id)
{
    // An empty id matches no cue.
    if (id.isEmpty())
        return nullptr;

    const auto idText = id.toStdString();

    for (const auto& cue : project.cues)
        if (cue.id.text() == idText)
            return &cue;

    return nullptr;
}
} // namespace

juce::String cueNumberKey (const Cue& cue)
{
    return toJuceString (cue.cueNumber).trim();
}

bool isSameCueNumberAndReel (const Cue& a, const Cue& b)
{
    if (a.reelNumber != b.reelNumber)
        return false;

    const auto keyA = cueNumberKey (a);
    const auto keyB = cueNumberKey (b);
    // Cues with empty numbers never match, even on the same reel. " 1m2" and "1M2" do match,
    // because keys are trimmed and compared ignoring case.
    return keyA.isNotEmpty() && keyB.isNotEmpty() && keyA.equalsIgnoreCase (keyB);
}

juce::String describeExistingProjectCue (const Cue& cue)
{
    return "A project cue already exists with Reel " + juce::String (cue.reelNumber) + " / Cue " + cueNumberKey (cue)
         + ": " + toJuceString (cue.cueName) + ".";
}

int projectReelCount (const ProjectInfo& info)
{
    // Any set reel count below 2, including 0, counts as one reel.
    return info.reels < 2 ? 1 : (int) info.reels;
}

bool isReelInProject (const ProjectInfo& info, int reel)
{
    // With 3 reels, reel 3 passes and reel 4 fails.
    return projectReelCount (info) >= reel;
}

juce::String invalidReelText (const ProjectInfo& info, int reel)
{
    const auto reels = projectReelCount (info);

    return "This project currently contains " + juce::String (reels) + (reels == 1 ? " reel" : " reels") + ".\n\n"
         + "The Calculator cue is assigned to Reel " + juce::String (reel) + ".\n\n"
         + "Please select a valid reel or update the Project Information before importing this cue.";
}

SendToProjectPlan planSendToProject (const ProjectData& project,
                                     const std::vector<SegmentData>& group,
                                     const Cue& converted)
{
    using Step = SendToProjectPlan::Step;

    // Only the first segment's source link is read; an empty group gives an empty id, which
    // findCueById turns down.
    const auto sourceId = group.empty() ? juce::String() : group.front().sourceProjectCueId.trim();

    if (const auto* source = findCueById (project, sourceId))
        return { Step::updateSourceCue, *source };

    // This is checked after the source lookup, so a group linked to an existing cue is updated
    // even with no cue number or reel.
    if (converted.cueNumber.empty() || group.empty() || ! group.front().hasReelNumber)
        return { Step::missingCueNumberOrReel, std::nullopt };

    // The first match in project order is offered, and later cues with the same number and reel
    // are not looked at.
    for (const auto& cue : project.cues)
        if (isSameCueNumberAndReel (cue, converted))
            return { Step::askToUpdateMatchingCue, cue };

    return { Step::addNewCue, std::nullopt };
}

Cue withProjectCueIdentity (Cue calculatorCue, const Cue& projectCue)
{
    // Only these seven fields come from the project cue; everything else stays as converted.
    calculatorCue.id = projectCue.id;
    calculatorCue.cueNumber = projectCue.cueNumber;
    calculatorCue.cueName = projectCue.cueName;
    calculatorCue.reelNumber = projectCue.reelNumber;
    calculatorCue.difficulty = projectCue.difficulty;
    calculatorCue.status = projectCue.status;
    calculatorCue.notes = projectCue.notes;
    return calculatorCue;
}

juce::String cueOperationFailureText (const OperationResult& result, const juce::String& fallback)
{
    auto text = toJuceString (result.message);

    // A result with an empty message but some details shows its first detail.
    if (text.isEmpty() && ! result.details.empty())
        text = toJuceString (result.details.front());

    // The check ignores case and looks anywhere in the text, so "Invalid Cue ID" and "cue id
    // missing" both give the fallback.
    if (text.isEmpty() || text.containsIgnoreCase ("cue id"))
        return fallback;

    return text;
}

std::optional<OriginalBlockTrim> trimToOriginalBlock (const ProjectData& project, const CueId& cueId)
{
    // cueBlocksInOrder yields the blocks that count (its size is countValidBlocks), and only the
    // first of them is kept.
    const auto blocks = cueBlocksInOrder (project, cueId);

    if (blocks.empty())
        return std::nullopt;

    OriginalBlockTrim trim;
    // The old list takes every stored assignment of this cue in stored order, including blocks
    // that cueBlocksInOrder leaves out.
    for (const auto& block : project.scheduleAssignments)
        if (block.cueId == cueId)
            trim.oldBlocks.push_back (block);

    trim.newBlocks.push_back (*blocks.front());
    return trim;
}

int countValidBlocks (const ProjectData& project, const CueId& cueId)
{
    return (int) cueBlocksInOrder (project, cueId).size();
}

UiServices::QuestionBox updateCueQuestion (const Cue& matchingCue, juce::Component* owner)
{
    UiServices::QuestionBox question;
    question.icon = juce::MessageBoxIconType::QuestionIcon;
    question.title = "Send To Project";
    question.text = describeExistingProjectCue (matchingCue) + "\n\nUpdate this cue?";
    question.buttons = okCancelButtons ("Update", "Cancel");
    question.owner = owner;
    return question;
}

UiServices::QuestionBox splitScheduleQuestion (juce::Component* owner)
{
    UiServices::QuestionBox question;
    question.icon = juce::MessageBoxIconType::QuestionIcon;
    question.title = "This cue has a split schedule.";
    question.text = "Choose how Vellumar should handle the existing schedule blocks.";
    // Return picks keeping the split schedule and Escape cancels; each button's result number is
    // its SplitScheduleChoice value.
    question.buttons = { { "Keep existing split schedule", (int) SplitScheduleChoice::keepExistingSplitSchedule,
                           juce::KeyPress (juce::KeyPress::returnKey) },
                         { "Keep only original schedule block", (int) SplitScheduleChoice::keepOnlyOriginalBlock },
                         { "Cancel", (int) SplitScheduleChoice::cancel, juce::KeyPress (juce::KeyPress::escapeKey) } };
    question.owner = owner;
    return question;
}
} // namespace vellumar
