#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
#if JUCE_WINDOWS
// On Windows the framework (JUCE 7.0.5) keeps every repaint a window asks for
// until the next vertical blank of its display, which a thread of its own
// learns from IDXGIOutput::WaitForVBlank. Where that call fails (always under
// Wine; on Windows with a detached or switched display, or in a remote
// session) the repaints are never handed to the system, and the window stops
// drawing after its first paint. This watches every window of the program and
// hands a window's pending repaints to the system itself once the window has
// waited for a vertical blank longer than decideRepaintFallback allows. Where
// vertical blanks arrive it never acts.
//
// It can go once the framework hands repaints on without a vertical blank
// (try a newer version under Wine: a click on "Duration" must show at once).
//
// Called once, before the first window; the framework ends it at shutdown.
void startWindowRepaintFallback();
#endif
} // namespace vellumar
