// Where Tab stops in the window, on either screen.
#include "ui/calculator/MainComponent.h"

#include "ui/calculator/CalculatorTabOrder.h"

namespace vellumar
{
// Maps one calculator tab stop to a component, and for the result box to a part index within it.
// For calculationMode, stop.index is cast to the mode whose button is used. For resultPick, it is
// passed on as the part.
TabStop MainComponent::findTabStop (const CalculatorTabStop& stop) noexcept
{
    using C = CalculatorControl;

    switch (stop.control)
    {
        case C::timecodeInput: return { &timecodeModeButton };
        case C::durationInput: return { &durationModeButton };
        case C::tapTempoInput: return { &tapTempoModeButton };
        case C::startTimecode: return { &startTimecodeEditor };
        case C::endTimecode: return { &endTimecodeEditor };
        case C::duration: return { &durationEditor };
        case C::frameRate: return { &fpsCombo };
        case C::calculationMode: return { &modeSelector.getModeButton ((CalcMode) stop.index) };
        case C::meterNumerator: return { &meterNumeratorEditor };
        case C::meterDenominator: return { &meterDenominatorCombo };
        case C::tempo: return { &tempoEditor };
        case C::bars: return { &barsEditor };
        case C::tolerance: return { &toleranceSlider };
        case C::transitionPoint: return { &resultBox, ResultBoxComponent::transitionSliderPart };
        case C::transitionDirection: return { &resultBox, ResultBoxComponent::transitionTogglePart };
        case C::resultPick: return { &resultBox, stop.index };
        case C::clearAll: return { &clearAllButton };
        case C::copyResult: return { &copyResultButton };
        case C::exportCsv: return { &exportCsvButton };
        case C::musicalMode: return { &musicalModeButton };
        case C::segmentList: return { &segmentList.getListBox() };
        case C::addSegment: return { &segmentList.getAddSegmentButton() };
        case C::removeSegment: return { &segmentList.getRemoveSegmentButton() };
        case C::editCue: return { &segmentList.getEditCueButton() };
        case C::sendToProject: return { &segmentList.getSendToProjectButton() };
        case C::calculatorScreen: return { &calculatorModeButton };
        case C::projectScreen: return { &projectModeButton };
        case C::guide: return { &guideButton };
        case C::midiInput: return { &midiInputCombo };
    }

    // Reached only for a control value that none of the cases names, and gives an empty stop.
    return {};
}

std::vector<TabStop> MainComponent::getTabOrder()
{
    // The order is built again on each call from the current mode and state, so it follows any
    // change on screen.
    std::vector<TabStop> stops;

    if (appMode == AppMode::project)
    {
        for (const auto control : projectScreen.getTabOrder())
        {
            switch (control)
            {
                // The header buttons belong to this component, so they are resolved here. Every
                // other project control is looked up by the Project screen.
                case ProjectControl::calculatorScreen: stops.push_back ({ &calculatorModeButton }); break;
                case ProjectControl::projectScreen: stops.push_back ({ &projectModeButton }); break;
                case ProjectControl::guide: stops.push_back ({ &guideButton }); break;
                default: stops.push_back ({ projectScreen.findTabControl (control) }); break;
            }
        }

        return stops;
    }

    // The calculator order depends on the selected segment, the number of segments, the result
    // picks and whether there is a transition card. Changing any of them reorders the stops.
    const auto order = calculatorTabOrder (*appState.getSelectedSegment(), (int) appState.getSegments().size(),
                                           resultBox.getPickCount(), resultBox.hasTransitionCard());
    for (const auto& stop : order)
        stops.push_back (findTabStop (stop));

    return stops;
}

std::unique_ptr<juce::ComponentTraverser> MainComponent::createKeyboardFocusTraverser()
{
    // Each traverser is made from the order as it stands at that moment.
    return std::make_unique<TabOrderTraverser> (getTabOrder());
}

void MainComponent::noteTabStartingPoint()
{
    auto* focused = juce::Component::getCurrentlyFocusedComponent();

    // Only a focused control inside this component, and not the component itself, is remembered.
    // Otherwise the earlier starting point is kept.
    if (focused != nullptr && focused != this && isParentOf (focused))
        tabStartingPoint = focused;
}

void MainComponent::moveFocusAlongTabOrder (bool forward)
{
    // With no control focused (a field left with Return gives its focus
    // away), the walk goes on from the control that had it last, as though
    // it still had it; one on the other screen, or gone, starts it afresh.
    auto* focused = juce::Component::getCurrentlyFocusedComponent();

    if (focused == nullptr || focused == this || ! isParentOf (focused))
        focused = tabStartingPoint != nullptr && tabStartingPoint->isShowing() ? tabStartingPoint.getComponent() : nullptr;

    // The walk starts from the stop that holds the focus, so that a control's
    // own parts (the tolerance's text box being typed in) step as the control.
    juce::Component* from = this;

    if (focused != nullptr && isParentOf (focused))
    {
        TabOrderTraverser traverser (getTabOrder());
        // findStop returns a negative value when the control is not a stop. The walk then starts
        // from the focused control itself.
        const auto at = traverser.findStop (focused);
        from = at >= 0 ? traverser.getStops()[(size_t) at].control : focused;
    }

    from->moveKeyboardFocusToSibling (forward);
    // The control that now has focus is remembered, so a later Tab with no focus goes on from it.
    noteTabStartingPoint();
}
} // namespace vellumar
