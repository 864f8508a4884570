#pragma once

#include "calculator/AppState.h"
#include "ui/calculator/ChainToggleButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// One segment's card in the segment list: its cue name, cue number and reel,
// start and duration, a side stripe and the chain toggle. The list box owns
// the rows and binds each to a segment with setRow on every refresh; a row
// reads the segment from the state when it paints.
//
// A click on the card selects its segment (on release); the chain toggle
// links or unlinks the segment without moving the selection. Rows take no
// keyboard focus, so keys reach the main component through the list box.
class SegmentRowComponent : public juce::Component
{
public:
    explicit SegmentRowComponent (AppState& state);
    ~SegmentRowComponent() override;

    // Binds the row to the segment at `index`, highlighted when it belongs to
    // the selection; the toggle follows the segment's chain flag.
    void setRow (int index, bool isHighlighted);

    int getRowIndex() const noexcept { return rowIndex; }
    bool isHighlighted() const noexcept { return highlighted; }
    ChainToggleButton& getChainToggle() noexcept { return chainToggle; }

    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    bool isBound() const noexcept;

    AppState& appState;
    int rowIndex = -1;
    bool highlighted = false;
    ChainToggleButton chainToggle;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SegmentRowComponent)
};
} // namespace vellumar
