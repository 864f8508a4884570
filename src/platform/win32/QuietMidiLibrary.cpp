#include "platform/QuietMidiLibrary.h"

namespace vellumar
{
// Windows' MIDI calls print nothing.
ScopedQuietMidiLibrary::ScopedQuietMidiLibrary() = default;
ScopedQuietMidiLibrary::~ScopedQuietMidiLibrary() = default;
} // namespace vellumar
