/*
 * The program's named colours, each defined inline so that every file including the header uses
 * the same object.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

// The program's one dark, green-accented palette, shared by every screen.
namespace vellumar::theme
{
inline const juce::Colour windowBackground { 0xff0b0f11 };
inline const juce::Colour fieldBackground { 0xff0f1516 };
inline const juce::Colour panelBackground { 0xff141b1d };
inline const juce::Colour surface { 0xff161d1f };
inline const juce::Colour surfaceRaised { 0xff192123 };
inline const juce::Colour surfaceHover { 0xff1f2827 };
inline const juce::Colour outline { 0xff2a3533 };
inline const juce::Colour textPrimary { 0xffe5ebe6 };
inline const juce::Colour textSecondary { 0xffb3bfb7 };
inline const juce::Colour textMuted { 0xff7e8d86 };
// The colour the looks pass to drawKeyboardFocusRing, which brightens it and forces full opacity
// for the ring.
inline const juce::Colour accent { 0xff3a8c6c };
inline const juce::Colour accentMid { 0xff247355 };
inline const juce::Colour accentDark { 0xff1b5a43 };
inline const juce::Colour amber { 0xffd8a435 };
inline const juce::Colour amberLight { 0xfff0c872 };
inline const juce::Colour warning { 0xffd2962f };
inline const juce::Colour violet { 0xff685981 };
inline const juce::Colour violetDark { 0xff4f4263 };
inline const juce::Colour violetLight { 0xff8674a1 };
inline const juce::Colour blue { 0xff68b7f0 };
inline const juce::Colour blueDeep { 0xff2d8fd3 };
inline const juce::Colour navy { 0xff0d1d2a };
inline const juce::Colour navyLight { 0xff20313d };
inline const juce::Colour paper { 0xfff4f8fb };
inline const juce::Colour paperShade { 0xffe4ecf2 };
// The shadow colour, kept with the rest of the palette.
inline const juce::Colour shadow { 0x55000000 };
} // namespace vellumar::theme
