// The main component's two roads between the screens: Send To Project and
// Open in Calculator. The decisions are SendToProject's and
// OpenInCalculator's; this runs them against the project and shows the boxes.

#include "ui/calculator/MainComponent.h"

#include "common/Utf8Text.h"
#include "project/CalculatorCueConversion.h"
#include "project/UniqueCueId.h"
#include "ui/calculator/OpenInCalculator.h"
#include "ui/calculator/SendToProject.h"

namespace vellumar
{
namespace
{
const char* const sendTitle = "Send To Project";
} // namespace

// Converts the group into one cue, then acts on one of four steps chosen by planSendToProject. The
// two steps that ask the user a question return at once, and the project changes only later, if
// the answer allows it.
void MainComponent::sendSegmentsToProject (const std::vector<SegmentData>& group)
{
    // With no project open, a new one is made from a default ProjectData, so the plan and the reel
    // check always have project data to read.
    if (! projectModel.isProjectOpen())
        projectModel.resetToNewProject (ProjectData());

    auto conversion = makeCueFromCalculatorSegments (group);

    // A failed conversion ends here with the converter's own message, and nothing in the project
    // changes.
    if (! conversion.result.isOk())
    {
        showProjectLinkBox (juce::MessageBoxIconType::WarningIcon, sendTitle,
                            toJuceString (conversion.result.message));
        return;
    }

    // Only the two steps that update an existing cue read plan.projectCue, and they rely on the
    // plan having filled it.
    auto plan = planSendToProject (projectModel.data, group, conversion.cue);
    auto& cue = conversion.cue;

    switch (plan.step)
    {
        case SendToProjectPlan::Step::updateSourceCue:
            // Unlike askToUpdateMatchingCue, this step does not ask whether to update; it goes
            // straight to the split-schedule choice.
            chooseSplitScheduleHandling (std::move (cue), *plan.projectCue);
            return;

        case SendToProjectPlan::Step::missingCueNumberOrReel:
            showProjectLinkBox (juce::MessageBoxIconType::WarningIcon, sendTitle,
                                "Cue Number and Reel Number are required before sending a cue to Project.");
            return;

        case SendToProjectPlan::Step::addNewCue:
            // The reel is checked before an id is made, so an invalid reel only shows a box.
            // addCueToProject checks it again.
            if (checkReelNumber (cue))
            {
                // The cue gets a fresh id from the project, replacing whatever id it had on the
                // calculator side.
                cue.id = CueId (makeUniqueCueId (projectModel));
                addCueToProject (std::move (cue));
            }
            return;

        case SendToProjectPlan::Step::askToUpdateMatchingCue:
            if (checkReelNumber (cue))
            {
                juce::Component::SafePointer<MainComponent> safeThis (this);
                // The answer arrives later, so the lambda holds copies of both cues rather than
                // references into this call's locals. Only result 1 goes on; any other answer
                // drops the send.
                services.askQuestion (updateCueQuestion (*plan.projectCue, this),
                                      [safeThis, calculatorCue = cue, projectCue = *plan.projectCue] (int result) {
                                          if (result == 1 && safeThis != nullptr)
                                              safeThis->chooseSplitScheduleHandling (calculatorCue, projectCue);
                                      });
            }
            return;
    }
}

// Returns true when the reel is in the project's info. Otherwise it shows why and returns false.
// Each path calls it again before changing the project.
bool MainComponent::checkReelNumber (const Cue& cue)
{
    const auto& info = projectModel.data.info;

    if (isReelInProject (info, cue.reelNumber))
        return true;

    showProjectLinkBox (juce::MessageBoxIconType::WarningIcon, "Invalid Reel Number", invalidReelText (info, cue.reelNumber));
    return false;
}

void MainComponent::addCueToProject (Cue cue)
{
    if (! checkReelNumber (cue))
        return;

    // The cue is moved into the model. If adding fails, the failure text falls back to the given
    // sentence.
    const auto added = projectModel.addCue (std::move (cue));

    if (! added.isOk())
    {
        showProjectLinkBox (juce::MessageBoxIconType::WarningIcon, sendTitle,
                            cueOperationFailureText (added, "Cue could not be added to the project."));
        return;
    }

    showProjectLinkBox (juce::MessageBoxIconType::InfoIcon, sendTitle, "Cue added to the current project.");
    projectScreen.refreshFromModel();
}

void MainComponent::chooseSplitScheduleHandling (Cue calculatorCue, const Cue& projectCue)
{
    // The calculator cue takes on the project cue's identity, so the later updateCue and trim act
    // on the existing cue's id.
    auto cue = withProjectCueIdentity (std::move (calculatorCue), projectCue);

    if (! checkReelNumber (cue))
        return;

    // Zero or one valid block leaves no schedule to choose about, so the cue is updated at once
    // and its schedule kept. Two or more blocks bring up the question.
    if (countValidBlocks (projectModel.data, projectCue.id) < 2)
    {
        updateProjectCue (std::move (cue), false);
        return;
    }

    juce::Component::SafePointer<MainComponent> safeThis (this);
    services.askQuestion (splitScheduleQuestion (this), [safeThis, cue] (int result) {
        // The answer is cast to SplitScheduleChoice. Only the two keep choices update the cue, and
        // the flag is true just for keepOnlyOriginalBlock. Any other answer leaves the project
        // unchanged.
        const auto choice = static_cast<SplitScheduleChoice> (result);

        if (safeThis != nullptr
            && (choice == SplitScheduleChoice::keepExistingSplitSchedule || choice == SplitScheduleChoice::keepOnlyOriginalBlock))
            safeThis->updateProjectCue (cue, choice == SplitScheduleChoice::keepOnlyOriginalBlock);
    });
}

void MainComponent::updateProjectCue (Cue cue, bool keepOnlyOriginalBlock)
{
    const auto cueId = cue.id;
    // The update and the optional trim are two separate model operations. The trim is recorded as
    // "Keep Original Schedule Block".
    const auto updated = projectModel.updateCue (cue);

    if (! updated.isOk())
    {
        showProjectLinkBox (juce::MessageBoxIconType::WarningIcon, sendTitle,
                            cueOperationFailureText (updated, "Cue could not be updated in the project."));
        return;
    }

    if (keepOnlyOriginalBlock)
    {
        // An empty result means there is nothing to trim, and the success box follows as usual.
        if (auto trim = trimToOriginalBlock (projectModel.data, cueId))
        {
            const auto trimmed = projectModel.replaceCueSchedule (cueId, std::move (trim->oldBlocks), std::move (trim->newBlocks),
                                                                  "Keep Original Schedule Block");

            // The cue's update stands; only the trim is reported.
            if (! trimmed.isOk())
            {
                const auto message = toJuceString (trimmed.message);
                // An empty failure message is replaced by a general one. The return skips the
                // success box.
                showProjectLinkBox (juce::MessageBoxIconType::WarningIcon, sendTitle,
                                    message.isNotEmpty() ? message : juce::String ("Cue schedule could not be updated."));
                return;
            }
        }
    }

    showProjectLinkBox (juce::MessageBoxIconType::InfoIcon, sendTitle, "Project cue updated.");
    projectScreen.refreshFromModel();
}

void MainComponent::openCueInCalculator (const Cue& cue)
{
    // When no segments can be restored from the cue, a warning is shown and the calculator state
    // is left as it was.
    auto segments = segmentsFromProjectCue (cue);

    if (! segments.has_value())
    {
        showProjectLinkBox (juce::MessageBoxIconType::WarningIcon, "Open in Calculator",
                            "The saved Calculator session could not be restored.");
        return;
    }

    // The restored segments are added after the existing ones and do not replace them.
    appState.appendSegments (std::move (*segments));

    // The screen switches only from Project mode. Refreshing from state then shows the new
    // segments on either screen.
    if (appMode == AppMode::project)
        setAppMode (AppMode::calculator);

    refreshFromState();
}

void MainComponent::showProjectLinkBox (juce::MessageBoxIconType icon, const juce::String& title, const juce::String& text)
{
    // Every box in this file goes through services, with this component passed along with the
    // icon, title and text.
    services.showMessageBox ({ icon, title, text, this });
}
} // namespace vellumar
