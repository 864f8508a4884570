/*
 * Converts CalcMode to and from its stored text; both directions fall back to barsBeats, and
 * reading also accepts "midiOptimiser" as cueOptimiser, so writing then reading each listed mode
 * gives it back unchanged.
 */
#include "calculator/CalcModeText.h"

namespace vellumar
{
juce::String calcModeToText (CalcMode mode)
{
    switch (mode)
    {
        case CalcMode::barsBeats:    return "barsBeats";
        case CalcMode::tempo:        return "tempo";
        case CalcMode::duration:     return "duration";
        case CalcMode::perfectFit:   return "perfectFit";
        case CalcMode::cueOptimiser: return "cueOptimiser";
    }
    // Reached only for a value cast outside the enumeration.
    return "barsBeats";
}

CalcMode calcModeFromText (const juce::String& text)
{
    if (text == "tempo")
        return CalcMode::tempo;
    if (text == "duration")
        return CalcMode::duration;
    if (text == "perfectFit")
        return CalcMode::perfectFit;
    if (text == "cueOptimiser" || text == "midiOptimiser")
        return CalcMode::cueOptimiser;
    return CalcMode::barsBeats;
}
} // namespace vellumar
