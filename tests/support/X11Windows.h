#pragma once

#include <juce_graphics/juce_graphics.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

// Xlib names a key event as the framework names its key class.
#undef KeyPress

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace vellumar::test
{
// A rectangle of a window's pixels, 0xRRGGBB each, row by row.
struct WindowPixels
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;

    std::uint32_t at (int x, int y) const { return rgb[(std::size_t) (y * width + x)]; }
    bool operator== (const WindowPixels& other) const { return width == other.width && height == other.height && rgb == other.rgb; }

    // A rectangle of the picture, which must lie inside it.
    WindowPixels cropped (juce::Rectangle<int> area) const
    {
        WindowPixels part { area.getWidth(), area.getHeight(), {} };
        part.rgb.reserve ((std::size_t) area.getWidth() * (std::size_t) area.getHeight());
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                part.rgb.push_back (at (x, y));
        return part;
    }
};

// Pixels of an area of two pictures that differ by more than a glyph edge's
// shading in any of red, green and blue.
inline int countDifferingPixels (const WindowPixels& a, const WindowPixels& b, juce::Rectangle<int> area)
{
    int differing = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto p = a.at (x, y);
            const auto q = b.at (x, y);
            for (int shift : { 0, 8, 16 })
                if (std::abs ((int) ((p >> shift) & 0xff) - (int) ((q >> shift) & 0xff)) > 40)
                {
                    ++differing;
                    break;
                }
        }
    return differing;
}

// The X display named by $DISPLAY, as seen by an outside program: finds the
// top-level windows that programs (Linux or Wine) put on it, reads their
// pixels and asks them to close, the way a window manager would.
class X11Desktop
{
public:
    X11Desktop() : display (XOpenDisplay (nullptr))
    {
        // A window manager makes these; a program started on a bare X server
        // after they exist offers to be closed through them.
        if (display != nullptr)
        {
            // A window that goes away between two calls is an error reply,
            // which Xlib's default handler answers by ending the process.
            XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
            wmProtocols = XInternAtom (display, "WM_PROTOCOLS", False);
            wmDeleteWindow = XInternAtom (display, "WM_DELETE_WINDOW", False);
        }
    }
    ~X11Desktop()
    {
        if (display != nullptr)
            XCloseDisplay (display);
    }

    X11Desktop (const X11Desktop&) = delete;
    X11Desktop& operator= (const X11Desktop&) = delete;

    bool isOpen() const noexcept { return display != nullptr; }

    // The whole screen: captured through it, an area shows what the display
    // shows there, windows on top included.
    Window root() const { return DefaultRootWindow (display); }

    // A viewable top-level window of the given title, or 0.
    // The first viewable top-level window with the title, other than `other`
    // (a window of an earlier program that may still be on the display).
    Window findViewableWindow (const juce::String& title, Window other = 0) const
    {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree (display, DefaultRootWindow (display), &root, &parent, &children, &count) == 0)
            return 0;

        Window found = 0;
        for (unsigned int i = 0; i < count && found == 0; ++i)
        {
            // The title as UTF-8 or Latin-1 text, whichever the program set.
            XTextProperty name {};
            if (XGetWMName (display, children[i], &name) != 0 && name.value != nullptr)
            {
                const auto text = juce::String::fromUTF8 (reinterpret_cast<const char*> (name.value), (int) name.nitems);
                XWindowAttributes attributes {};
                if (text == title && children[i] != other && XGetWindowAttributes (display, children[i], &attributes) != 0
                    && attributes.map_state == IsViewable)
                    found = children[i];
                XFree (name.value);
            }
        }

        if (children != nullptr)
            XFree (children);
        return found;
    }

    // The window's size; empty when it is gone.
    juce::Rectangle<int> bounds (Window window) const
    {
        XWindowAttributes attributes {};
        if (XGetWindowAttributes (display, window, &attributes) == 0)
            return {};
        return { attributes.width, attributes.height };
    }

    // The window's top band of the given height, at full width; empty when the
    // window is gone or smaller.
    WindowPixels capture (Window window, int bandHeight) const
    {
        const auto size = bounds (window);
        if (size.getHeight() < bandHeight)
            return {};
        return capture (window, size.withHeight (bandHeight));
    }

    // All of the window's pixels; empty when it is gone.
    WindowPixels capture (Window window) const { return capture (window, bounds (window)); }

    // A rectangle of the window, which must lie inside it; empty when the
    // window is gone.
    WindowPixels capture (Window window, juce::Rectangle<int> area) const
    {
        WindowPixels pixels;
        if (area.isEmpty())
            return pixels;

        auto* image = XGetImage (display, window, area.getX(), area.getY(), (unsigned int) area.getWidth(),
                                 (unsigned int) area.getHeight(), AllPlanes, ZPixmap);
        if (image == nullptr)
            return pixels;

        pixels.width = area.getWidth();
        pixels.height = area.getHeight();
        pixels.rgb.reserve ((std::size_t) (pixels.width * pixels.height));
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x)
                pixels.rgb.push_back ((std::uint32_t) XGetPixel (image, x, y) & 0xffffffu);

        XDestroyImage (image);
        return pixels;
    }

    // Sends the window the close request of a window manager's close button.
    void requestClose (Window window) const
    {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = wmProtocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = (long) wmDeleteWindow;
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent (display, window, False, NoEventMask, &event);
        XFlush (display);
    }

private:
    Display* display;
    Atom wmProtocols = 0, wmDeleteWindow = 0;
};
} // namespace vellumar::test
