/*
 * Holds the guide's fixed texts in two constexpr tables and looks them up by target id. The
 * section table is positional: index 0 describes the Calculator screen as a whole, 1 to 16 the
 * Calculator sections and 17 to 33 the Project sections, so inserting or removing a row shifts
 * every later id. The entry table instead names its section id in each row, and rows come back in
 * table order, which is therefore the display order within a section. Strings stay as UTF-8
 * literals until a lookup turns them into juce::String.
 */
#include "app/GuideSections.h"

namespace vellumar
{
namespace
{
// One row of the section table. Its index in the array is its id, so the row carries no id of its
// own.
struct SectionText
{
    const char* title;
    // Plain text in which paragraphs are separated by a blank line and short lines stand as
    // sub-headings; nothing here interprets any markup.
    const char* description;
};

// One named entry tied to a section by an explicit id rather than by position. Several rows may
// share an id, and an id with no rows simply has no entries.
struct EntryText
{
    // The table holds ids 1 to 4 only, matching the header's note that entries belong to the first
    // four Calculator sections.
    int id;
    const char* name;
    const char* text;
    // The row height in pixels is fixed per text rather than measured, and grows with the text: 32
    // for a short sentence, 52 for two, 104 for the Tempo Tolerance paragraph. Lengthening a text
    // without raising its height leaves it less room than it needs.
    int height;
};

// Indexed by target id.
constexpr SectionText sections[] = {
    // 0
    { "Calculator",
      "Select any highlighted Calculator section to display its description." },
    // 1
    { "Input Mode",
      "Determines how Vellumar receives timing information." },
    // 2
    { "Time Inputs",
      "Defines the timing source and frame-rate context for the active cue." },
    // 3
    { "Calculation Mode",
      "Selects the musical result Vellumar solves for the current cue." },
    // 4
    { "Musical Parameters",
      "Defines meter, tempo, bar count and recommendation tolerance for musical calculations." },
    // 5
    { "Results",
      "Displays the current calculation result, musical interpretation and export-ready recommendations where available." },
    // 6
    { "Segment List",
      "Stores Calculator segments and linked cue groups. The selected segment or linked group is the source for Send to Project and Drag to DAW." },
    // 7
    { "Timeline Total",
      "Displays the accumulated duration of all Calculator segments. Updates automatically as segments are added, removed or modified." },
    // 8
    { "Add Segment",
      "Creates a new Calculator segment. Each segment can have its own musical calculation. Multiple segments can later be linked into a single cue." },
    // 9
    { "Remove Segment",
      "Removes the selected Calculator segment. Updates the timeline total automatically." },
    // 10
    { "Edit Cue",
      "Opens Cue Details. Allows editing Cue Name, Cue Number, Reel, Difficulty, Status and Notes. This information becomes part of the cue metadata and is used throughout Project Mode and MIDI marker export." },
    // 11
    { "Send to Project",
      "Creates or updates the selected cue inside Project Mode. Transfers the cue's musical structure and metadata. Existing Project cues are updated rather than duplicated." },
    // 12
    { "Drag to DAW",
      "Creates a Standard MIDI File. Can be dragged directly into a DAW or onto the desktop. Export contents (Tempo Map, Meter Map and Markers) are configured in Settings. Available only when an export-ready solution exists." },
    // 13
    { "Clear All",
      "Clears the current Calculator segment list and resets the Calculator workspace." },
    // 14
    { "Copy Result",
      "Copies the visible Calculator result and selected interpretation text to the clipboard." },
    // 15
    { "Export CSV",
      "Exports the Calculator segment list as a CSV file." },
    // 16
    { "Musical Mode",
      "Switches result presentation between musical phrasing and technical numeric detail." },
    // 17
    { "Project Info",
      "Defines the whole project: Project Name, Start Date, Deadline, FPS and Reels.\n\n"
      "These settings affect scheduling, timeline range and project statistics.\n\n"
      "Tip:\n"
      "Set these first so cue planning and workload values have the correct project context." },
    // 18
    { "Cue List",
      "Selects the current cue for editing, scheduling and export.\n\n"
      "Cue Order shows traditional scoring order. Schedule View works with the same cues on the calendar.\n\n"
      "Selecting a cue here keeps Cue Details and the Schedule View in sync." },
    // 19
    { "Cue View Mode",
      "Chooses how the Cue List is organised.\n\n"
      "Cue Order\n"
      "Traditional scoring order by Reel and Cue Number.\n\n"
      "Schedule\n"
      "Displays cues according to assigned working dates. Unscheduled cues remain available after scheduled cues." },
    // 20
    { "+ New Shell Cue",
      "Creates a new cue shell.\n\n"
      "A shell cue initially contains Cue Name, Cue Number and Reel only.\n\n"
      "Musical structure is intentionally created later in Calculator Mode." },
    // 21
    { "Cue Details",
      "Edits project-owned cue metadata: Cue Name, Cue Number and Reel.\n\n"
      "Musical timing information such as tempo, bars, duration and calculations is edited in Calculator Mode.\n\n"
      "Tip:\n"
      "Project owns organisation. Calculator owns musical structure." },
    // 22
    { "Difficulty",
      "A personal estimate of how challenging a cue will be to compose.\n\n"
      "Difficulty is a planning aid for identifying cues that may require more scheduling time. It does not affect Vellumar calculations.\n\n"
      "Standard\n"
      "Normal scoring complexity.\n\n"
      "Difficult\n"
      "Requires extra attention or time.\n\n"
      "Complex\n"
      "High-effort cue, often involving dense writing, changes or detailed picture work." },
    // 23
    { "Status",
      "Tracks cue progress.\n\n"
      "In Progress\n"
      "The cue is active or not yet completed.\n\n"
      "Completed\n"
      "The cue contributes to Completed Music and Completed Cues.\n\n"
      "Project Summary updates automatically as cue status changes." },
    // 24
    { "Drag to DAW",
      "Exports the selected cue as a Standard MIDI File. This uses the same Drag to DAW behaviour as Calculator Mode.\n\n"
      "Export contents are controlled in Settings.\n\n"
      "Tip:\n"
      "Only cues containing a Musical Structure are ready for Drag to DAW export. Look for the Musical Structure icon displayed in both the Cue List and Cue Details." },
    // 25
    { "Schedule Block",
      "A Schedule Block represents one planned working period for the selected cue.\n\n"
      "A cue may contain one or more Schedule Blocks, allowing work to be scheduled across multiple separate periods while remaining a single cue.\n\n"
      "To create a new Schedule Block, right-click an existing block and select \"Add Schedule Block\"." },
    // 26
    { "Schedule Dates",
      "Schedule Start and Schedule End define the working period for the currently selected Schedule Block.\n\n"
      "Selecting a different Schedule Block automatically updates these dates.\n\n"
      "After choosing the desired dates, click \"Assign Schedule\" to apply them to the selected Schedule Block." },
    // 27
    { "Working Days",
      "Defines working and non-working days used for scheduling and workload calculations.\n\n"
      "Important:\n"
      "Cues cannot be scheduled on days marked as non-working.\n\n"
      "Select one or more date columns in the schedule, then choose Toggle Selected Day(s) to mark them as working or non-working.\n\n"
      "Toggle Selected Day(s)\n"
      "Marks the selected calendar days as working or non-working.\n\n"
      "Toggle Weekends\n"
      "Quickly enables or disables Saturdays and Sundays as working days.\n\n"
      "Clear Non-working Days\n"
      "Restores every day to a normal working day.\n\n"
      "The Working Day calendar directly affects Schedule assignment, Working Days Left, Average Output / Day and overall workload calculations." },
    // 28
    { "Focus",
      "Changes only the calendar view.\n\n"
      "Day\n"
      "Close detail.\n\n"
      "Week\n"
      "Balanced planning view.\n\n"
      "Month\n"
      "Longer project overview.\n\n"
      "Focus does not modify schedules." },
    // 29
    { "Project Summary",
      "Summarises project workload and progress.\n\n"
      "Shows Total Music, Completed Music, Remaining Music, Completion %, Total Cues, Completed Cues and Remaining Cues.\n\n"
      "All values update automatically as cues, schedules and statuses change." },
    // 30
    { "Avg. Output / Day",
      "Displays the average amount of music that must be completed per working day in order to reach the project deadline.\n\n"
      "This is a planning value, not a judgement." },
    // 31
    { "Export",
      "Provides project export formats.\n\n"
      "Current format\n"
      "Project TXT\n\n"
      "Additional formats may be added in future updates." },
    // 32
    { "Working Days Left",
      "Calculated automatically from Start Date, Deadline and the Working Day Calendar.\n\n"
      "Updates whenever project dates or working-day settings change." },
    // 33
    { "Deadline",
      "The project's target completion date.\n\n"
      "Scheduling statistics, workload estimates and average daily output are calculated relative to this deadline." },
};

// The rows are grouped by section only for reading: the lookup scans the whole table, so a row
// added anywhere is found. Only the relative order of rows with the same id changes what is shown.
constexpr EntryText entries[] = {
    { 1, "Timecode",
      "Calculates from a start and end timecode. Typically used when scoring to picture or working with fixed timeline positions.",
      52 },
    { 1, "Duration",
      "Calculates from a specified cue duration. Suitable when only the overall cue length is known.",
      52 },
    { 1, "Tap Tempo",
      "Live input by tapping. Calculates musical timing from a performed pulse rather than predefined time values.",
      52 },
    { 2, "Start Timecode",
      "The cue start position in timecode.",
      32 },
    { 2, "End Timecode",
      "The cue end position in timecode.",
      32 },
    { 2, "Duration",
      "The total cue length in seconds.",
      32 },
    { 2, "FPS",
      "The frame rate used for timecode calculations.",
      36 },
    { 2, "Timing Mode",
      "Timecode mode calculates duration from Start and End Timecode. Duration mode allows direct duration entry.",
      52 },
    { 3, "Bars / Beats",
      "Calculates musical length from tempo, meter and duration.",
      32 },
    { 3, "Tempo",
      "Calculates the required quarter-note BPM for a chosen number of bars.",
      36 },
    { 3, "Time Length",
      "Calculates duration from meter, tempo and bar count.",
      32 },
    { 3, "Perfect Fit",
      "Finds complete-bar solutions that fit the cue duration musically.",
      36 },
    { 3, "Cue Optimiser",
      "Creates musically coherent alternatives by allowing tempo or structural changes across the cue.",
      46 },
    { 3, "Export-ready Results",
      "Perfect Fit and Cue Optimiser can create export-ready solutions for Drag to DAW.",
      40 },
    { 4, "Meter",
      "Sets the time signature used for calculations.",
      32 },
    { 4, "Tempo (BPM)",
      "Sets the tempo in quarter-note BPM. All calculations are based on quarter notes regardless of the selected meter.",
      52 },
    { 4, "Bars",
      "Sets the number of complete bars used in the calculation.",
      32 },
    { 4, "Tempo Tolerance",
      "Used only by Cue Optimiser. Expands or narrows the tempo range searched for alternative solutions. Higher values can produce more results but should be used carefully. Large tolerance values may drift too far from the original tempo, changing the expected cue tempo or the resulting number of bars.",
      104 },
};

// Derived from the array itself, so the bounds checks follow the table: with rows 0 to 33 it is
// 34, and appending a row widens the accepted ids without further edits.
constexpr int sectionCount = (int) (sizeof (sections) / sizeof (sections[0]));

// Going through fromUTF8 decodes any non-ASCII character in the literals correctly, which the
// plain const char* constructor does not promise.
juce::String text (const char* utf8)
{
    return juce::String::fromUTF8 (utf8);
}
} // namespace

juce::String guideSectionTitle (int id)
{
    // This check keeps the lookup inside the array. For example, id 17 gives Project Info, while
    // id 34 or -1 gives an empty string.
    if (id < 0 || id >= sectionCount)
        return {};
    return text (sections[id].title);
}

juce::String guideSectionDescription (int id)
{
    // The same bounds rule as the title. The text keeps its embedded line breaks, so paragraph
    // structure reaches the caller unchanged.
    if (id < 0 || id >= sectionCount)
        return {};
    return text (sections[id].description);
}

// Builds a fresh vector on every call with a linear scan of all rows. Id 2 yields Start Timecode,
// End Timecode, Duration, FPS and Timing Mode in that order; ids 0 and 5 to 33 yield an empty
// vector.
std::vector<GuideSectionEntry> guideSectionEntries (int id)
{
    std::vector<GuideSectionEntry> result;
    // There is no early exit after a match, so matching rows need not be adjacent in the table.
    for (const auto& e : entries)
        if (e.id == id)
            result.push_back ({ text (e.name), text (e.text), e.height });
    return result;
}
} // namespace vellumar
