/*
 * Builds the short texts drawn on calendar blocks. As a block narrows, it drops the duration below
 * 150 px and the note sign below 130 px, keeping the code and the name.
 */
#include "ui/calendar/BlockTitle.h"

#include "common/Utf8Text.h"
#include "export/CueTextFormat.h"

namespace vellumar
{
juce::String formatSecondsShort (double seconds)
{
    return juce::String (seconds, 1) + "s";
}

juce::String formatBlockTitle (const Cue& cue, int width)
{
    juce::StringArray parts;
    parts.add (formatCueIdentity (cue));

    if (cue.hasMusicalStructure() && width >= 130)
        parts.add (juce::String::charToString (eighthNoteSign));

    parts.add (toJuceString (cue.cueName));

    if (width >= 150)
        parts.add (formatSecondsShort (cue.durationSeconds));

    return parts.joinIntoString ("  ");
}
} // namespace vellumar
