#include "platform/QuietMidiLibrary.h"

#if defined(__linux__)
 #include <alsa/asoundlib.h>
#endif

namespace vellumar
{
#if defined(__linux__)
namespace
{
void ignoreAlsaMessage (const char*, int, const char*, int, const char*, ...)
{
}
} // namespace

// The handler in place is the library's own unless something else set one,
// so it is put back as it was found.
ScopedQuietMidiLibrary::ScopedQuietMidiLibrary()
    : previousHandler (reinterpret_cast<void (*)()> (snd_lib_error))
{
    snd_lib_error_set_handler (&ignoreAlsaMessage);
}

ScopedQuietMidiLibrary::~ScopedQuietMidiLibrary()
{
    snd_lib_error_set_handler (reinterpret_cast<snd_lib_error_handler_t> (previousHandler));
}
#else
ScopedQuietMidiLibrary::ScopedQuietMidiLibrary() = default;
ScopedQuietMidiLibrary::~ScopedQuietMidiLibrary() = default;
#endif
} // namespace vellumar
