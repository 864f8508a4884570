#include "ui/calculator/MainComponent.h"

#include "app/DialogLaunch.h"
#include "app/DragToDawPreferencesComponent.h"
#include "app/GuideBackdrop.h"
#include "app/GuideSlide.h"
#include "app/Settings.h"
#include "calculator/CalculatorFormulas.h"
#include "calculator/FrameRate.h"
#include "calculator/NumberText.h"
#include "calculator/CalculatorCsv.h"
#include "calculator/Timecode.h"
#include "common/Rounding.h"
#include "export/ProjectCueList.h"
#include "platform/BrowserLauncher.h"
#include "platform/SafeFileWriter.h"
#include "theme/CardPainter.h"
#include "theme/EmbeddedFonts.h"
#include "theme/HeaderModeButtonLookAndFeel.h"
#include "theme/MonospaceFont.h"
#include "theme/Palette.h"
#include "theme/TextWidth.h"
#include "ui/DesktopUiServices.h"
#include "ui/ReplaceFileQuestion.h"
#include "ui/calculator/CalculatorEnablement.h"
#include "ui/calculator/CalculatorFieldText.h"
#include "ui/calculator/CalculatorSteppers.h"
#include "ui/calculator/CalculatorStyle.h"
#include "ui/calculator/CalculatorVisibility.h"
#include "ui/calculator/CsvExportFile.h"
#include "ui/calculator/InputModeConversion.h"
#include "ui/calculator/MarkerKey.h"
#include "ui/calculator/MidiTapLabels.h"
#include "ui/calculator/ResultViewportLayout.h"
#include "ui/calculator/TargetDuration.h"
#include "ui/calculator/TransitionBars.h"
#include "ui/project/ProjectModeComponent.h"

#include <BinaryData.h>

#include <algorithm>
#include <cmath>

namespace vellumar
{
namespace
{
const char* const userManualAddress = "https://www.orsolin.com/vellumar/manual";

void drawPanelCard (juce::Graphics& g, juce::Rectangle<int> r, juce::Colour top, juce::Colour bottom, juce::Colour border,
                    float cornerRadius)
{
    theme::drawCard (g, r.toFloat(), top, bottom, border, cornerRadius, 0.85f);
}
} // namespace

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

void MainComponent::toggleGuide()
{
    const auto t = now();

    // A click while the overlay opens (or stands open) closes it; otherwise it
    // opens, which also turns a closing slide around.
    if (guideOpening)
    {
        guideOpening = false;
        guideSlideStartMs = guideSlideStartForToggle (t, guideSlideFraction, false);
    }
    else
    {
        guideOpening = true;
        guideSlideStartMs = guideSlideStartForToggle (t, guideSlideFraction, true);
        guideOverlay.setAppMode (appMode);
        guideOverlay.setVisible (true);
        guideOverlay.toFront (false);
        updateGuideOverlayBounds();
    }

    // Nothing beneath moves during the slide: it is painted once, here.
    if (! guideOverlay.hasBackdrop())
        guideOverlay.setBackdrop (paintBeneathLayer (*this, guideOverlay, guideOverlayBounds (getWidth(), getHeight(), 1.0f),
                                                     backgroundCache.getScale()),
                                  backgroundCache.getScale());

    guideSliding = true;
    updateHeader();
    startTimer (guideAnimationIntervalMs);
}

void MainComponent::updateGuideOverlayBounds()
{
    guideOverlay.setBounds (guideOverlayBounds (getWidth(), getHeight(), guideSlideFraction));
}

void MainComponent::timerCallback()
{
    const auto t = now();

    // Each tick repaints only what moves: the sliding overlay (its bounds
    // and opacity repaint it and what it uncovers), or else the selection
    // frame's strips. Nothing behind the overlay is repainted for either.
    if (guideSliding)
        advanceGuideSlide (t);
    else if (guideOverlay.isVisible() && guideOverlay.hasSelectionFrame())
        guideOverlay.repaintSelectionFrame();

    // Tap state ends on the clock: a pulse, a status text, an armed marker
    // left waiting, a run gone quiet ("Tap recording ended").
    const auto ended = tapRecorder.expire (t);

    if (ended.statusEnded || ended.runFinished)
        updateTapStatus();

    if (ended.pulseEnded)
        repaint (tapIndicatorArea());

    if (! needsAnimationTick())
        stopTimer();
}

bool MainComponent::needsAnimationTick() const
{
    // Everything that animates or waits for its time is listed here; the
    // timer runs while any of it does and stops once it all stands still.
    return guideSliding || (guideOverlay.isVisible() && guideOverlay.hasSelectionFrame()) || tapRecorder.isPending();
}

void MainComponent::startAnimationIfNeeded()
{
    if (needsAnimationTick() && ! isTimerRunning())
        startTimer (guideAnimationIntervalMs);
}

void MainComponent::advanceGuideSlide (double t)
{
    guideSlideFraction = vellumar::guideSlideFraction (t, guideSlideStartMs, guideOpening);

    if (isGuideSlideFinished (t, guideSlideStartMs))
    {
        guideSliding = false;
        guideOverlay.clearBackdrop();

        if (! guideOpening)
        {
            guideSlideFraction = 0.0f;
            guideOverlay.setVisible (false);
            updateHeader();
        }
    }

    guideOverlay.setOpacity (guideSlideFraction);
    updateGuideOverlayBounds();
}

void MainComponent::mouseDown (const juce::MouseEvent& e)
{
    if (e.eventComponent == &guideOverlay)
        startAnimationIfNeeded();
}

bool MainComponent::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    return handleMarkerKey (key);
}

bool MainComponent::keyPressed (const juce::KeyPress& key)
{
    if (handleMarkerKey (key))
        return true;

    if (key.getKeyCode() == juce::KeyPress::tabKey && ! key.getModifiers().isCommandDown() && ! key.getModifiers().isAltDown())
    {
        moveFocusAlongTabOrder (! key.getModifiers().isShiftDown());
        return true;
    }

    if (key.getKeyCode() == juce::KeyPress::spaceKey)
    {
        if (! canTapWithSpace())
            return false;

        registerTap (TapSource::keyboard, true);
        return true;
    }

    const auto modifiers = key.getModifiers();

    if (! modifiers.isCommandDown())
        return false;

    const auto code = juce::CharacterFunctions::toLowerCase ((juce::juce_wchar) key.getKeyCode());

    // Mid-drag the project holds a block preview that no undo step records:
    // an undo would shift the entries under the drag, a save would write a
    // half-made schedule. The keys are swallowed until the release.
    if ((code == 's' || code == 'z') && projectScreen.isCalendarGestureActive())
        return true;

    if (code == 's')
    {
        projectScreen.saveProject ({});
        return true;
    }

    if (code == ',')
    {
        showPreferencesDialog();
        return true;
    }

    if (code == 'z')
    {
        undoOrRedo (modifiers.isShiftDown());
        return true;
    }

    return false;
}

void MainComponent::undoOrRedo (bool redo)
{
    // Nothing to step is no error: the key is taken and nothing happens.
    if (redo ? ! projectModel.undoManager.canRedo() : ! projectModel.undoManager.canUndo())
        return;

    if (redo ? projectModel.redo() : projectModel.undo())
    {
        projectModel.markModified();
        projectScreen.refreshFromModel();
        updateHeader();
        repaint();
        return;
    }

    // A step that could not be applied has taken the history with it; the
    // screen shows the project as it now stands.
    showOperationError (services, redo ? "Redo" : "Undo", projectModel.getLastActionResult());
    projectScreen.refreshFromModel();
}

void MainComponent::showPreferencesDialog()
{
    juce::Component::SafePointer<MainComponent> safeThis (this);

    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = "Preferences";
    options.dialogBackgroundColour = theme::windowBackground;
    options.content.setOwned (new DragToDawPreferencesComponent (markerKey, [safeThis] (const juce::KeyPress& key) {
        if (safeThis != nullptr)
            safeThis->setMarkerKey (key);
    }));
    options.componentToCentreAround = this;
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = false;
    options.useBottomRightCornerResizer = false;
    launchDialogAsync (options, this);
}

void MainComponent::setMarkerKey (const juce::KeyPress& key)
{
    const auto code = normaliseMarkerKeyCode (key.getKeyCode());
    markerKey = juce::KeyPress (code, juce::ModifierKeys(), 0);
    saveMarkerKeyCode (code);
    updateTapTooltip();
}

juce::URL MainComponent::getUserManualUrl()
{
    return juce::URL (userManualAddress);
}

void MainComponent::openUserManual()
{
    if (services.openInBrowser (getUserManualUrl()))
        return;

    services.showMessageBox ({ juce::MessageBoxIconType::WarningIcon,
                               "Help",
                               "The online user manual could not be opened in the default browser.",
                               this });
}

void MainComponent::copyResultToClipboard()
{
    services.copyTextToClipboard (appState.getResultsText());
}

void MainComponent::chooseCsvExportFile()
{
    UiServices::FileChooserRequest request;
    request.title = "Export CSV";
    request.initialFile = defaultCsvExportFile (services.getDocumentsFolder());
    request.patterns = "*.csv";
    request.mode = UiServices::FileChooserRequest::Mode::save;
    request.warnAboutOverwriting = true;

    juce::Component::SafePointer<MainComponent> safeThis (this);
    csvChooser = services.launchFileChooser (request, [safeThis] (const juce::File& chosen) {
        if (safeThis != nullptr)
            safeThis->writeCsvExport (chosen);
    });
}

void MainComponent::writeCsvExport (const juce::File& chosen)
{
    csvChooser.reset();

    if (chosen == juce::File())
        return;

    // The dialog asked about the name it gave; the extension may change it.
    const auto target = withCsvExtension (chosen);

    juce::Component::SafePointer<MainComponent> safeThis (this);
    writeAfterAskingToReplace (services, "Export CSV", chosen, target, [safeThis, target] {
        if (safeThis == nullptr)
            return;

        // Spreadsheets want CR LF, also for the line breaks inside quoted cells.
        const auto bytes = withWindowsLineEnds (buildCalculatorCsv (safeThis->appState).toStdString());

        if (const auto written = writeFileSafely (target, bytes); ! written.isOk())
            safeThis->services.showMessageBox ({ juce::MessageBoxIconType::WarningIcon,
                                                 "Export CSV",
                                                 csvExportFailureMessage (written) });
    });
}

void MainComponent::showSaveToast()
{
    saveToast.setBounds (layout.saveToast);
    saveToast.show();
}

void MainComponent::resized()
{
    // The title follows the layout, and its superscript the screen (a screen
    // switch lays out anew). The refresh after every edit lays out too, and
    // leaves the painted background alone.
    if (getWidth() != layout.width || getHeight() != layout.height || appMode != backgroundMode)
        backgroundCache.invalidate();

    // A layout may move what lies beneath a sliding guide: it is painted live.
    guideOverlay.clearBackdrop();

    backgroundMode = appMode;
    const auto titleWidth = layoutTitleFont();
    layout = computeMainLayout (getWidth(), getHeight(), { titleWidth, headerLogoImage.getWidth(), headerLogoImage.getHeight() });

    headerLogo.setBounds (layout.headerLogo);
    titleLabel.setBounds (layout.titleLabel);
    titleSuperscriptLabel.setBounds ({});
    subtitleLabel.setBounds ({});
    targetDurationCaption.setBounds (layout.targetDurationCaption);
    targetDurationLabel.setBounds (layout.targetDurationLabel);
    midiInCaption.setBounds (layout.midiInCaption);
    midiLearnButton.setBounds (layout.midiLearnButton);
    midiInputCombo.setBounds (layout.midiInputCombo);
    midiTapStatusLabel.setBounds (layout.midiTapStatusLabel);

    calculatorModeButton.setBounds (layout.calculatorModeButton);
    projectModeButton.setBounds (layout.projectModeButton);
    guideButton.setBounds (layout.guideButton);
    guideCaption.setBounds (layout.guideCaption);
    guideModeTabButton.setBounds (layout.guideModeTabButton);
    guideWorkflowsTabButton.setBounds (layout.guideWorkflowsTabButton);
    segmentList.setBounds (layout.segmentList);
    projectScreen.setBounds (layout.projectScreen);
    layoutInputPanel();
    modeSelector.setBounds (layout.modeSelector);
    resultViewport.setBounds (layout.resultViewport);

    pushGuideTargets();
    layoutResultBox();
    updateGuideOverlayBounds();
    saveToast.setBounds (layout.saveToast);
}

void MainComponent::layoutResultBox()
{
    const auto fit = computeResultViewportLayout (resultViewport.getWidth(), resultViewport.getHeight(),
                                                  resultViewport.getScrollBarThickness(),
                                                  [this] (int width) { return resultBox.getPreferredHeight (width); });

    resultViewport.setScrollBarsShown (fit.scrolling, false, fit.scrolling, false);
    resultBox.setSize (fit.boxWidth, fit.boxHeight);

    if (! fit.scrolling)
        resultViewport.setViewPosition (0, 0);
}

void MainComponent::layoutInputPanel()
{
    for (size_t i = 0; i < stepLabels.size(); ++i)
        stepLabels[i].setBounds (layout.stepLabels[i]);

    const std::pair<juce::Component*, juce::Rectangle<int>> placements[] = {
        { &inputModeCaption, layout.inputModeCaption },
        { &timecodeModeButton, layout.timecodeModeButton },
        { &durationModeButton, layout.durationModeButton },
        { &tapTempoModeButton, layout.tapTempoModeButton },
        { &inputModeInfoButton, layout.inputModeInfoButton },
        { &tapStatusLabel, layout.tapStatusLabel },
        { &tapSourcesLabel, layout.tapSourcesLabel },
        { &startTimecodeCaption, layout.startTimecodeCaption },
        { &startTimecodeEditor, layout.startTimecodeEditor },
        { &endTimecodeCaption, layout.endTimecodeCaption },
        { &endTimecodeEditor, layout.endTimecodeEditor },
        { &durationCaption, layout.durationCaption },
        { &durationEditor, layout.durationEditor },
        { &fpsCaption, layout.fpsCaption },
        { &fpsCombo, layout.fpsCombo },
        { &timeSignatureCaption, layout.timeSignatureCaption },
        { &meterNumeratorEditor, layout.meterNumeratorEditor },
        { &meterDenominatorCombo, layout.meterDenominatorCombo },
        { &tempoCaption, layout.tempoCaption },
        { &tempoInfoButton, layout.tempoInfoButton },
        { &tempoEditor, layout.tempoEditor },
        { &tempoUpButton, layout.tempoUpButton },
        { &tempoDownButton, layout.tempoDownButton },
        { &barsCaption, layout.barsCaption },
        { &barsEditor, layout.barsEditor },
        { &barsUpButton, layout.barsUpButton },
        { &barsDownButton, layout.barsDownButton },
        { &transitionCaption, layout.transitionCaption },
        { &transitionValueLabel, layout.transitionValueLabel },
        { &transitionSlider, layout.transitionSlider },
        { &transitionReverseButton, layout.transitionReverseButton },
        { &toleranceCaption, layout.toleranceCaption },
        { &toleranceInfoButton, layout.toleranceInfoButton },
        { &toleranceSlider, layout.toleranceSlider },
        { &toleranceHintLabel, layout.toleranceHintLabel },
        { &clearAllButton, layout.clearAllButton },
        { &copyResultButton, layout.copyResultButton },
        { &exportCsvButton, layout.exportCsvButton },
        { &musicalModeButton, layout.musicalModeButton },
    };

    for (const auto& [component, bounds] : placements)
        component->setBounds (bounds);
}

void MainComponent::pushGuideTargets()
{
    std::array<juce::Rectangle<int>, 16> calculatorTargets;
    for (size_t i = 0; i < calculatorTargets.size(); ++i)
        calculatorTargets[i] = toOverlayBounds (0, 0, guideOverlayTop, layout.calculatorGuideTargets[i]);

    guideOverlay.setCalculatorTargets (calculatorTargets);
    guideOverlay.setProjectTargets (projectScreen.getGuideTargetBounds(), projectScreen.getPosition(), guideOverlayTop);
}

void MainComponent::paint (juce::Graphics& g)
{
    // Full-size gradients cost milliseconds a paint; they only change with the
    // size and the screen, so the guide's repaints over them just copy them.
    backgroundCache.draw (g, getWidth(), getHeight(), [this] (juce::Graphics& layer) { paintBackground (layer); });
}

void MainComponent::addKeyListenerRecursively (juce::Component& component)
{
    component.addKeyListener (this);

    for (auto* child : component.getChildren())
        addKeyListenerRecursively (*child);
}

void MainComponent::paintBackground (juce::Graphics& g) const
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto hh = layout.headerHeight;

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff111618), w / 2.0f, 0.0f,
                                             theme::windowBackground, w / 2.0f, h, false));
    g.fillAll();

    g.setGradientFill (juce::ColourGradient (juce::Colour (0x291b5a43), 140.0f, 0.0f,
                                             juce::Colours::transparentBlack, 380.0f, 260.0f, true));
    g.fillEllipse (-50.0f, -90.0f, 520.0f, 360.0f);

    // The sheen is transparent below 240 px.
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha ((juce::uint8) 0x09), 0.0f, 0.0f,
                                             juce::Colours::transparentWhite, 0.0f, 240.0f, false));
    g.fillRect (getLocalBounds().withHeight (std::min (getHeight(), 240)));

    theme::drawCard (g,
                     juce::Rectangle<int> (14, 12, juce::jmax (0, getWidth() - 28), juce::jmax (0, hh - 24)).toFloat(),
                     juce::Colour (0xf5161d1f),
                     juce::Colour (0xf0141b1d),
                     juce::Colour (0xd92a3533),
                     7.0f,
                     0.85f);

    drawHeaderLogo (g);
    drawHeaderTitle (g);

    if (appMode == AppMode::calculator)
        drawPanelCards (g);

    const juce::Rectangle<float> accentBar (36.0f, (float) (hh - 14),
                                            (float) juce::jmin (juce::jmax (0, getWidth() - 72), 220),
                                            (float) juce::jmin (juce::jmax (0, hh - 24), 2));
    g.setGradientFill (juce::ColourGradient (theme::accent.withAlpha ((juce::uint8) 0x8c), 0.0f, accentBar.getY(),
                                             theme::accentDark.withAlpha ((juce::uint8) 0x14), 0.0f, accentBar.getBottom(),
                                             false));
    g.fillRoundedRectangle (accentBar, 1.5f);
}

void MainComponent::drawPanelCards (juce::Graphics& g) const
{
    const auto& l = layout;
    const auto card = [&g] (juce::Rectangle<int> r, juce::Colour top, juce::Colour bottom, juce::Colour border, float radius) {
        drawPanelCard (g, r, top, bottom, border, radius);
    };
    const auto section = [&l] (int top, int height) {
        return juce::Rectangle<int> (l.panelX, top + 19, l.panelWidth, std::max (0, height - 10));
    };

    card (l.segmentList, theme::panelBackground.withAlpha ((juce::uint8) 0xd6), theme::surface.withAlpha ((juce::uint8) 0xeb),
          theme::outline.withAlpha ((juce::uint8) 0xb8), 7.0f);
    card (section (l.timeInputsTop, l.timeInputsHeight), theme::panelBackground.withAlpha ((juce::uint8) 0x7a),
          theme::surface.withAlpha ((juce::uint8) 0x99), theme::surfaceHover.withAlpha ((juce::uint8) 0x6b), 5.0f);
    card (section (l.calculationModeTop, l.calculationModeHeight), theme::panelBackground.withAlpha ((juce::uint8) 0x66),
          theme::surface.withAlpha ((juce::uint8) 0x94), theme::surfaceHover.withAlpha ((juce::uint8) 0x61), 5.0f);
    card (section (l.musicalParametersTop, l.musicalParametersHeight), theme::surfaceRaised.withAlpha ((juce::uint8) 0xa8),
          theme::surface.withAlpha ((juce::uint8) 0xc7), theme::outline.withAlpha ((juce::uint8) 0x7a), 6.0f);

    // A hairline above the bottom bar.
    const auto lineY = (float) (l.bottomBarTop + 16);
    g.setColour (theme::surfaceHover.withAlpha ((juce::uint8) 0x8c));
    g.drawLine ((float) (l.panelX + 4), lineY, (float) (l.panelX + l.panelWidth - 4), lineY, 1.0f);
}
} // namespace vellumar
