#pragma once

#ifndef _WIN32
 #include <dlfcn.h>
#endif

namespace vellumar::test
{
// The framework installs a lenient X error handler only in a standalone
// application. Without a window manager (Xvfb) it sets window properties with
// atoms that do not exist yet, and in a test binary Xlib's default handler
// then ends the process. Tests that put top-level windows (alerts, dialogs) on
// the desktop call this first.
// Windows has no X server: nothing to do there.
inline void ignoreX11Errors()
{
   #ifndef _WIN32
    using Handler = int (*) (void*, void*);
    using SetHandler = Handler (*) (Handler);

    static const bool installed = [] {
        auto* library = ::dlopen ("libX11.so.6", RTLD_LAZY);
        if (library == nullptr)
            return false;

        auto* setHandler = reinterpret_cast<SetHandler> (::dlsym (library, "XSetErrorHandler"));
        if (setHandler == nullptr)
            return false;

        setHandler ([] (void*, void*) { return 0; });
        return true;
    }();

    (void) installed;
   #endif
}
} // namespace vellumar::test
