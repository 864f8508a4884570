#pragma once

#include "calculator/CalculationResult.h"
#include "theme/LayerCache.h"
#include "ui/TabOrderTraverser.h"
#include "ui/UiServices.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace vellumar
{
// The RESULTS panel: a headline with its lines, or, for Perfect Fit and Cue
// Optimiser, a heading, a summary and a grid of recommendation cards.
//
// A pure view: it keeps a copy of the result and the transition slider's
// range, and reports what the user does through its callbacks; the new state
// comes back through setTransitionPointRange and setResult. Every paint lays
// the cards out afresh and rebuilds the click areas from what it drew, so a
// click acts on what was last painted (and on nothing before the first paint).
// The information boxes of the cards open through the services.
//
// Its select buttons are Tab stops of their own, and so are the transition
// slider and its direction toggle on a "Transition Point" card: the part with
// the keyboard focus is ringed while the focus came by Tab; Return picks a
// card or flips the direction, and the arrow keys move the slider a bar.
class ResultBoxComponent : public juce::Component, public TabStopGroup
{
public:
    // The area of a card's select button, in the box's pixels.
    struct OptionSelectArea
    {
        int optionIndex = -1;
        int x = 0, y = 0, width = 0, height = 0;
    };

    // The area of a card's info mark and the card's notes.
    struct InfoHotspot
    {
        juce::String text;
        int x = 0, y = 0, width = 0, height = 0;
    };

    explicit ResultBoxComponent (UiServices& servicesToUse);
    ~ResultBoxComponent() override;

    void setResult (CalculationResult newResult);

    // The slider's lowest value is at least 1, its highest never below the
    // lowest, and the value lies between them.
    void setTransitionPointRange (int minBars, int maxBars, int value);

    int getPreferredHeight (int width) const;

    // A card's select button: the option (or strategy) index of the card.
    std::function<void (int optionIndex)> onOptionSelected;
    // The transition slider pressed or dragged: the bar count under the mouse.
    std::function<void (int bars)> onTransitionPointChanged;
    // The direction toggle of the "Transition Point" card.
    std::function<void()> onTransitionDirectionToggled;

    // The cards that can be picked, in card order.
    int getPickCount() const;

    // Whether the result shows a "Transition Point" card.
    bool hasTransitionCard() const;

    // The Tab parts: a pick's index in card order, or one of these two.
    static constexpr int transitionSliderPart = 1000;
    static constexpr int transitionTogglePart = 1001;

    // The part with the keyboard focus (-1 for none); focusing one scrolls
    // the viewport around the box, when there is one, to show it.
    int getFocusedTabPart() const override { return focusedPart; }
    void focusTabPart (int part) override;

    // The select button of a pick, in the box's pixels; empty for none.
    juce::Rectangle<int> getPickButtonBounds (int pick) const;

    // What a Tab part shows, in the box's pixels: a pick's select button,
    // the transition slider's track or the direction toggle; empty for none.
    juce::Rectangle<int> getTabPartBounds (int part) const;

    bool keyPressed (const juce::KeyPress& key) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    const CalculationResult& getResult() const noexcept { return result; }
    int getTransitionMinBars() const noexcept { return transitionMinBars; }
    int getTransitionMaxBars() const noexcept { return transitionMaxBars; }
    int getTransitionValue() const noexcept { return transitionValue; }

    // What the last paint left to click.
    const std::vector<OptionSelectArea>& getOptionSelectAreas() const noexcept { return optionSelectAreas; }
    const std::vector<InfoHotspot>& getInfoHotspots() const noexcept { return infoHotspots; }
    juce::Rectangle<int> getTransitionTrackBounds() const noexcept { return transitionTrackBounds; }
    juce::Rectangle<int> getTransitionToggleBounds() const noexcept { return transitionToggleBounds; }

private:
    void paintPlainView (juce::Graphics& g, int contentWidth, int spaceLeft) const;
    void paintRecommendations (juce::Graphics& g, int contentWidth, int titleRowHeight);
    void recordHitAreas (juce::Rectangle<int> bounds, const RecommendationCard& card);
    void setTransitionPointFromX (int x);

    UiServices& services;
    CalculationResult result;
    std::vector<OptionSelectArea> optionSelectAreas;
    std::vector<InfoHotspot> infoHotspots;
    juce::Rectangle<int> transitionTrackBounds;
    juce::Rectangle<int> transitionToggleBounds;
    int transitionMinBars = 1;
    int transitionMaxBars = 1;
    int transitionValue = 1;
    bool isDraggingTransition = false;
    int focusedPart = -1;
    theme::LayerCache frameCache { false };
    juce::Rectangle<int> lastFrameBounds;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ResultBoxComponent)
};
} // namespace vellumar
