#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vellumar
{
// Drawing pieces shared by the guide overlay's panels. Every alpha is scaled by
// fade, so that a panel fades in as one.

// The colour with its alpha replaced by alpha x fade, kept within 0..1.
juce::Colour guideColour (juce::Colour colour, float alpha, float fade);

// The layers under everything else of the overlay, at its full size: a
// vertical wash that keeps its strength whatever the opacity, an amber tint
// and a vignette that fade with it.
void paintGuideWash (juce::Graphics& g, int width, int height, float opacity);

// The two parts of the wash: the vertical base, whatever the opacity, and
// the tint with the vignette, at the opacity.
void paintGuideWashBase (juce::Graphics& g, int width, int height);
void paintGuideWashTint (juce::Graphics& g, int width, int height, float opacity);

// A card of the guide: nothing at all while it is fully faded out, so that
// the card's own shadow does not show before the rest of it.
void drawGuideCard (juce::Graphics& g,
                    juce::Rectangle<float> bounds,
                    juce::Colour top,
                    juce::Colour bottom,
                    juce::Colour border,
                    float cornerRadius,
                    float borderThickness,
                    float fade);

// One numbered step of a workflow, or the closing result box (with a check
// mark in place of the number). The hint may be empty.
void paintGuideStepBox (juce::Graphics& g,
                        juce::Rectangle<int> box,
                        bool isResult,
                        int stepNumber,
                        const juce::String& title,
                        const juce::String& hint,
                        float fade);

// The arrow from one step box down to the next.
void paintGuideStepConnector (juce::Graphics& g, juce::Rectangle<int> from, juce::Rectangle<int> to, float fade);

// The Previous or Next button of the Workflows page, captioned below.
void paintGuideNavButton (juce::Graphics& g, juce::Rectangle<int> button, bool isNext, float fade);
} // namespace vellumar
