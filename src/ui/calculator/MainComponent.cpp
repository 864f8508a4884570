// The main component built and torn down. What it does stands beside this
// file, a concern a file: MainComponentHeader, MainComponentInputPanel,
// MainComponentEdits, MainComponentRefresh, MainComponentTapTempo,
// MainComponentMidiTap, MainComponentGuide, MainComponentKeys,
// MainComponentResultExport, MainComponentLayout, MainComponentProjectLink
// and MainComponentTabOrder.
#include "ui/calculator/MainComponent.h"

#include "app/Settings.h"
#include "theme/EmbeddedFonts.h"
#include "theme/Palette.h"
#include "ui/DesktopUiServices.h"

#include <BinaryData.h>

namespace vellumar
{
MainComponent::MainComponent() : MainComponent (std::make_unique<DesktopUiServices>(), nullptr)
{
}

MainComponent::MainComponent (UiServices& servicesToUse) : MainComponent (nullptr, &servicesToUse)
{
}

MainComponent::MainComponent (std::unique_ptr<UiServices> servicesToOwn, UiServices* servicesToUse)
    : ownedServices (std::move (servicesToOwn)),
      services (servicesToUse != nullptr ? *servicesToUse : *ownedServices),
      segmentList (appState, services, [this] (const std::vector<SegmentData>& group) { sendSegmentsToProject (group); }),
      projectScreen (projectModel, services),
      saveToast ([this] { return now(); })
{
    setLookAndFeel (&lookAndFeel);
    setOpaque (true);
    setWantsKeyboardFocus (true);
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);

    sansTypeface = theme::makeEmbeddedTypeface (BinaryData::InterRegular_otf, BinaryData::InterRegular_otfSize);
    monoTypeface = theme::makeEmbeddedTypeface (BinaryData::JetBrainsMonoRegular_ttf, BinaryData::JetBrainsMonoRegular_ttfSize);

    if (sansTypeface != nullptr)
        lookAndFeel.setDefaultSansSerifTypeface (sansTypeface);

    if (monoTypeface != nullptr)
        lookAndFeel.setMonospaceTypeface (monoTypeface);

    buildHeaderLogo();
    buildHeaderTexts();

    styleHeaderButton (calculatorModeButton, theme::accentMid, theme::accent);
    styleHeaderButton (projectModeButton, theme::panelBackground, theme::outline);
    styleHeaderButton (guideButton, theme::panelBackground, theme::outline);
    guideButton.setColour (juce::TextButton::textColourOffId, theme::textMuted);

    guideCaption.setText ("GUIDE", juce::dontSendNotification);
    guideCaption.setColour (juce::Label::textColourId, theme::textMuted);
    guideCaption.setFont (juce::Font (9.6f, juce::Font::bold));
    guideCaption.setJustificationType (juce::Justification::centredRight);
    addAndMakeVisible (guideCaption);

    for (auto* tab : { &guideModeTabButton, &guideWorkflowsTabButton })
    {
        styleHeaderButton (*tab, juce::Colour (0xf50f1516), juce::Colour (0xe61f2827));
        tab->setColour (juce::TextButton::textColourOffId, theme::textPrimary);
    }

    markerKey = juce::KeyPress (loadMarkerKeyCode(), juce::ModifierKeys(), 0);
    updateTapTooltip();

    buildInputPanel();
    wireInputPanel();

    calculatorModeButton.onClick = [this] { setAppMode (AppMode::calculator); };
    projectModeButton.onClick = [this] { setAppMode (AppMode::project); };
    guideButton.onClick = [this] { toggleGuide(); };
    guideModeTabButton.onClick = [this] {
        guideOverlay.setActiveTab (appMode == AppMode::project ? GuideTab::project : GuideTab::calculator);
        updateHeader();
    };
    guideWorkflowsTabButton.onClick = [this] {
        guideOverlay.setActiveTab (GuideTab::workflows);
        updateHeader();
    };

    projectScreen.onProjectSaved = [this] { showSaveToast(); };
    projectScreen.onOpenCueInCalculator = [this] (const Cue& cue) { openCueInCalculator (cue); };
    addAndMakeVisible (segmentList);
    addAndMakeVisible (projectScreen);
    addAndMakeVisible (modeSelector);

    // Picks keep their selection; the slider and the toggle are edits.
    resultBox.onOptionSelected = [this] (int index) {
        if (appState.getSelectedSegment()->mode == CalcMode::perfectFit)
            selectPerfectFitOption (index);
        else
            selectCueOptimiserStrategy (index);
    };
    resultBox.onTransitionPointChanged = [this] (int bars) {
        appState.updateSelectedSegment ([bars] (SegmentData& s) { s.cueOptimiserTransitionOriginalBars = bars; });
    };
    resultBox.onTransitionDirectionToggled = [this] {
        appState.updateSelectedSegment ([] (SegmentData& s) { s.cueOptimiserTransitionReversed = ! s.cueOptimiserTransitionReversed; });
    };
    resultViewport.setViewedComponent (&resultBox, false);
    resultViewport.setScrollBarsShown (true, false);
    resultViewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::never);
    addAndMakeVisible (resultViewport);

    buildBottomRowAndTapRow();

    addChildComponent (guideOverlay);
    addChildComponent (saveToast);
    guideOverlay.onOpenUserManual = [this] { openUserManual(); };
    guideOverlay.addMouseListener (this, false);

    addKeyListenerRecursively (*this);

    // A click in the window puts an end to going on from a field left with
    // Return: Tab then starts from the clicked control, or from the start.
    keyboardFocusWatcher.onMousePress = [this] (juce::Component& pressed) {
        if (&pressed == this || isParentOf (&pressed))
            tabStartingPoint = nullptr;
    };

    appState.addChangeListener (this);

    safeThisForMidi = this;
    midiInputCombo.onChange = [this] { chooseMidiInput (midiInputCombo.getSelectedId()); };
    midiLearnButton.onClick = [this] {
        isLearningMidiTap = true;
        updateMidiTapLabel();
    };
    refreshMidiInputList();
    loadMidiTapSettings();
    openMidiTapInput();
    updateMidiTapLabel();

    setSize (1280, 860);

    updateControlVisibility();
    updateHeader();
    refreshFromState();
    grabKeyboardFocus();
}

MainComponent::~MainComponent()
{
    // First of all, so that no MIDI message can reach a component half torn down.
    closeMidiTapInput();

    stopTimer();
    appState.removeChangeListener (this);

    // A field that still has the focus loses it while the controls are torn
    // down: nothing may be committed then.
    for (auto* editor : { &startTimecodeEditor, &endTimecodeEditor, &durationEditor, &meterNumeratorEditor, &tempoEditor, &barsEditor })
        editor->onFocusLostNow = nullptr;

    keyboardFocusWatcher.onMousePress = nullptr;
    resultBox.onOptionSelected = nullptr;
    resultBox.onTransitionPointChanged = nullptr;
    resultBox.onTransitionDirectionToggled = nullptr;
    guideOverlay.removeMouseListener (this);
    projectScreen.onProjectSaved = nullptr;
    projectScreen.onOpenCueInCalculator = nullptr;

    for (auto* button : { &calculatorModeButton, &projectModeButton, &guideButton, &guideModeTabButton, &guideWorkflowsTabButton })
        button->setLookAndFeel (nullptr);

    guideOverlay.onOpenUserManual = nullptr;
    setLookAndFeel (nullptr);

    // Setting a null face clears the framework's typeface cache, so no font
    // keeps pointing at these faces once they are gone.
    lookAndFeel.setDefaultSansSerifTypeface (nullptr);
    lookAndFeel.setMonospaceTypeface (nullptr);
    sansTypeface = nullptr;
    monoTypeface = nullptr;
}

void MainComponent::showSaveToast()
{
    saveToast.setBounds (layout.saveToast);
    saveToast.show();
}
} // namespace vellumar
