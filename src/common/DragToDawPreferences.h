#pragma once

namespace vellumar
{
// What a MIDI tempo map dragged into another application holds. Kept free of
// any framework header so that the export code can take it as its options.
struct DragToDawPreferences
{
    bool exportTempoMap = true;
    bool exportMeterMap = true;
    bool exportMarkers = false;
};
} // namespace vellumar
