#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace vellumar::theme
{
// A typeface made from the bytes of a font file; null when there are none or
// the bytes hold no face the system can read.
juce::Typeface::Ptr makeEmbeddedTypeface (const char* data, int size);

// Makes the built-in Inter and JetBrains Mono faces (regular and bold) the
// typefaces of every juce::Font while it exists.
//
// JUCE 7 resolves every font through the framework's default look-and-feel, so a
// typeface handed only to the main component's look-and-feel never reaches the
// text. This installs, as the default, the framework's own look with only the
// typeface lookup and the focus ring added (FocusRingLookAndFeel.h): dialogs
// keep that look and still draw with the program's fonts. Bold maps to the bold face because
// typefaces loaded from memory are never synthesised bold.
//
// Create one on the message thread before the first window and keep it until
// the last one is gone; the destructor takes the look-and-feel out of service
// before the faces are released.
class EmbeddedFonts
{
public:
    EmbeddedFonts();
    ~EmbeddedFonts();

    // Inter Regular: the default sans-serif face; null when it could not be made.
    juce::Typeface::Ptr getSansTypeface() const { return sansRegular; }
    // JetBrains Mono Regular; null when it could not be made.
    juce::Typeface::Ptr getMonospaceTypeface() const { return monoRegular; }

    // The typeface that a font of the given family and style resolves to.
    juce::Typeface::Ptr findTypefaceFor (const juce::Font& font) const;

private:
    class TypefaceLookAndFeel;

    juce::Typeface::Ptr sansRegular, sansBold, monoRegular, monoBold;
    std::unique_ptr<TypefaceLookAndFeel> lookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EmbeddedFonts)
};
} // namespace vellumar::theme
