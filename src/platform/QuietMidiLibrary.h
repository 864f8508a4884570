#pragma once

namespace vellumar
{
// While one exists, the system's MIDI library prints no messages of its own.
// On Linux the ALSA library writes every failure to standard error, and a
// machine without a MIDI sequencer device (no /dev/snd/seq, as on build
// machines and in containers) failed that way each time the MIDI inputs were
// listed: two "ALSA lib seq_hw.c:... open /dev/snd/seq failed" lines at every
// start. The program shows what it finds, no inputs, in its own list. On
// Windows it does nothing.
class ScopedQuietMidiLibrary
{
public:
    ScopedQuietMidiLibrary();
    ~ScopedQuietMidiLibrary();

    ScopedQuietMidiLibrary (const ScopedQuietMidiLibrary&) = delete;
    ScopedQuietMidiLibrary& operator= (const ScopedQuietMidiLibrary&) = delete;

private:
    void (*previousHandler)() = nullptr;
};
} // namespace vellumar
