/*
 * Holds the guide's built-in workflow catalogue as literal data and rewrites one step's label with
 * the user's marker key. The anonymous helpers turn UTF-8 literals into juce::String and assemble
 * steps and workflows. makeGuideWorkflows returns a new vector on each call, and
 * applyGuideMarkerKeyName edits such a vector in place. It finds its step by fixed positions, so
 * the order of the list below is part of that contract.
 */
#include "app/GuideWorkflows.h"

namespace vellumar
{
namespace
{
// The fifth workflow, "Tap Tempo Goodness", is at 0-based index 4. Its fourth step, "Press M While
// Tapping", is at index 3. Reordering the workflows or that workflow's steps must move these
// indices with them.
constexpr size_t tapTempoWorkflowIndex = 4;
constexpr size_t markerStepIndex = 3;

// A step built with a label alone gets an empty hint, which the struct allows.
GuideStep step (const char* label, const char* hint = "")
{
    // fromUTF8 decodes the literal's bytes as UTF-8, so any non-ASCII characters added to the text
    // come through intact.
    return { juce::String::fromUTF8 (label), juce::String::fromUTF8 (hint) };
}

// Steps are taken by value and moved into the result, so building the catalogue copies no step
// lists.
GuideWorkflow workflow (const char* title,
                        const char* subtitle,
                        const char* estimatedTime,
                        const char* result,
                        std::vector<GuideStep> steps)
{
    // Aggregate initialisation: the strings land in GuideWorkflow's members by declaration order
    // (title, subtitle, estimated time, result). Reordering those members would silently swap the
    // texts.
    return { juce::String::fromUTF8 (title),
             juce::String::fromUTF8 (subtitle),
             juce::String::fromUTF8 (estimatedTime),
             juce::String::fromUTF8 (result),
             std::move (steps) };
}
} // namespace

// The caller owns the returned vector. Edits such as the marker key name touch only that copy, and
// the next call gives the default texts again.
std::vector<GuideWorkflow> makeGuideWorkflows()
{
    // The entries' order is the paging order, and step order within an entry is display order.
    // Result strings use \n to break the text into lines.
    return {
        workflow ("In and Out, Quickly",
                  "A 16-bar, 30-second cue.",
                  "1 minute",
                  "16 Bars\n120 BPM\nCue ready for composition.",
                  { step ("Open Calculator Mode"),
                    step ("Choose Input Mode", "Duration"),
                    step ("Enter Duration", "30 seconds"),
                    step ("Choose Calculation Mode", "Tempo"),
                    step ("Set Time Signature", "4/4"),
                    step ("Enter Bars", "16") }),
        workflow ("From Timecodes to DAW in 2 Minutes",
                  "Create an export-ready cue directly from picture timings.",
                  "2 minutes",
                  "Export-ready cue\nTempo Map / Meter / Marker export according to Settings.",
                  { step ("Open Calculator Mode"),
                    step ("Choose Input Mode", "Timecode"),
                    step ("Enter Start & End Timecodes"),
                    step ("Select Project FPS"),
                    step ("Choose Perfect Fit", "Flexible BPM/Bars"),
                    step ("Select Preferred Solution"),
                    step ("Drag to DAW") }),
        workflow ("Hitpoints? No Problem",
                  "Build a multi-segment cue around picture hitpoints.",
                  "3 minutes",
                  "Multi-segment export-ready cue.",
                  { step ("Open Calculator Mode"),
                    step ("Choose Input Mode", "Timecode"),
                    step ("Enter Start and End Timecodes", "Segment 1"),
                    step ("Choose Perfect Fit"),
                    step ("Enter Time Signature and Tempo"),
                    step ("Select Preferred Solution"),
                    step ("Add Segment"),
                    step ("Enter Next Timecodes", "or Duration"),
                    step ("Cue Perfect Fit"),
                    step ("Enter Time Signature and Tempo"),
                    step ("Select Preferred Solution"),
                    step ("Link Segments", "Green chain = same cue"),
                    step ("Edit Cue", "Optional"),
                    step ("Drag to DAW") }),
        workflow ("Can I Actually Finish This On Time?",
                  "Plan a realistic writing schedule.",
                  "2 minutes",
                  "Minutes per day required to reach deadline.",
                  { step ("Open Project Mode"),
                    step ("Complete Project Info"),
                    step ("Set Project Date Range"),
                    step ("Create New Cue"),
                    step ("Set Schedule Start / End"),
                    step ("Set Schedule Dates", "Click \"Assign Schedule\""),
                    step ("Assign Difficulty", "Optional"),
                    step ("Repeat for Remaining Cues"),
                    step ("Review Project Summary", "Shows how many minutes of music must be completed each day to reach the deadline.") }),
        workflow ("Tap Tempo Goodness",
                  "Capture a cue directly from live tapping.",
                  "2-3 minutes",
                  "Multi-segment cue stored in Project.\nReady for scheduling or Drag to DAW.",
                  { step ("Open Calculator Mode"),
                    step ("Choose Input Mode", "Tap Tempo"),
                    step ("Tap", "Mouse, Spacebar or MIDI"),
                    step ("Press M While Tapping", "Add Segment"),
                    step ("Configure Each Segment", "Time Signature, Tempo, Bars"),
                    step ("Link Segments", "if required"),
                    step ("Edit Cue"),
                    step ("Send to Project") }),
        workflow ("From Project to DAW",
                  "Turn a scheduled cue into an export-ready cue.",
                  "2-3 minutes",
                  "Project cue updated with musical structure.",
                  { step ("Open Project Mode"),
                    step ("Complete Project Info"),
                    step ("Create New Cue(s)"),
                    step ("Schedule Cue(s)"),
                    step ("Open in Calculator", "Right-click cue"),
                    step ("Create Musical Structure"),
                    step ("Choose Perfect Fit or Cue Optimiser", "if whole-bar ending required"),
                    step ("Send to Project", "or Drag to DAW") }),
        workflow ("The Full Project Schedule",
                  "Track an entire scoring project from start to finish.",
                  "5 minutes",
                  "Project progress automatically tracked until deadline.",
                  { step ("Open Project Mode"),
                    step ("Complete Project Info"),
                    step ("Add New Cues", "or import cues from Calculator using \"Send to Project\""),
                    step ("Select Calendar Days"),
                    step ("Set Working Days", "Toggle Selected Days"),
                    step ("Schedule Cues", "Cues cannot be scheduled on non-working days."),
                    step ("Assign Difficulty & Notes", "Optional"),
                    step ("Mark Completed Cues"),
                    step ("Review Project Summary", "Automatically updates as cue completion changes.") }),
    };
}

// The step is found by position, not by text, so repeated calls work. Example: "K" then "J" leaves
// "Press J While Tapping".
bool applyGuideMarkerKeyName (std::vector<GuideWorkflow>& workflows, const juce::String& keyName)
{
    // Both size checks come before any indexing, so a shorter catalogue is left untouched and
    // yields false.
    if (workflows.size() <= tapTempoWorkflowIndex)
        return false;

    auto& steps = workflows[tapTempoWorkflowIndex].steps;
    if (steps.size() <= markerStepIndex)
        return false;

    // Only the label changes; the step's hint "Add Segment" stays. Example: keyName "K" gives
    // "Press K While Tapping".
    steps[markerStepIndex].label = "Press " + keyName + " While Tapping";
    // True whenever the step exists, even if the label already read the same.
    return true;
}
} // namespace vellumar
