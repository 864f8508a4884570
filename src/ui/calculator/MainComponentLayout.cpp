// The window's children at the places MainLayout gives them, the RESULTS box
// sized in its viewport, the guide's sections, and the background painted
// under the screens.
#include "ui/calculator/MainComponent.h"

#include "app/GuideSlide.h"
#include "theme/CardPainter.h"
#include "theme/Palette.h"
#include "ui/calculator/ResultViewportLayout.h"

#include <algorithm>
#include <array>

namespace vellumar
{
namespace
{
// A fixed 0.85 is passed as the last card argument, so every panel card is drawn the same way.
void drawPanelCard (juce::Graphics& g, juce::Rectangle<int> r, juce::Colour top, juce::Colour bottom, juce::Colour border,
                    float cornerRadius)
{
    theme::drawCard (g, r.toFloat(), top, bottom, border, cornerRadius, 0.85f);
}
} // namespace

// layout still holds the previous size here, so the check compares against the last layout.
// backgroundMode is updated only after the check, so a screen switch is caught once.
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
    // The title width must be known before computeMainLayout, because the title area is sized from
    // it.
    const auto titleWidth = layoutTitleFont();
    layout = computeMainLayout (getWidth(), getHeight(), { titleWidth, headerLogoImage.getWidth(), headerLogoImage.getHeight() });

    headerLogo.setBounds (layout.headerLogo);
    titleLabel.setBounds (layout.titleLabel);
    // The superscript and subtitle labels get empty bounds and stay hidden; the title's
    // superscript is painted instead.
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

    // This runs after the project screen's bounds are set because it reads getPosition;
    // layoutResultBox runs after the viewport has its size.
    pushGuideTargets();
    layoutResultBox();
    // Uses the current slide fraction, so a resize during a slide keeps the overlay's progress.
    updateGuideOverlayBounds();
    saveToast.setBounds (layout.saveToast);
}

// computeResultViewportLayout chooses the box size and whether it scrolls, asking resultBox for
// its preferred height at each width it tries. Only the vertical scrollbar is ever allowed.
void MainComponent::layoutResultBox()
{
    const auto fit = computeResultViewportLayout (resultViewport.getWidth(), resultViewport.getHeight(),
                                                  resultViewport.getScrollBarThickness(),
                                                  [this] (int width) { return resultBox.getPreferredHeight (width); });

    resultViewport.setScrollBarsShown (fit.scrolling, false, fit.scrolling, false);
    resultBox.setSize (fit.boxWidth, fit.boxHeight);

    // Without scrolling, an earlier scroll offset would leave the box shifted inside the viewport,
    // so the view is reset to the top.
    if (! fit.scrolling)
        resultViewport.setViewPosition (0, 0);
}

void MainComponent::layoutInputPanel()
{
    for (size_t i = 0; i < stepLabels.size(); ++i)
        stepLabels[i].setBounds (layout.stepLabels[i]);

    // Each input control is paired with its rectangle in one table, so adding a control means
    // adding one row here and one field in the layout.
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

// The 16 calculator targets are converted into overlay coordinates using guideOverlayTop. The
// project screen's targets are passed with its position so the overlay can convert them the same
// way.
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

// Layers are painted from back to front: base gradient, corner glow, top sheen, header card, logo
// and title, calculator cards, then the accent bar. Everything here is cached, so any of it that
// changes must clear backgroundCache.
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
    // Clamped so a window shorter than 240 px fills only its own height.
    g.fillRect (getLocalBounds().withHeight (std::min (getHeight(), 240)));

    // The header card is inset 14 px at the sides and 12 px at the top and bottom. jmax keeps a
    // very small window from producing a negative width or height.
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

    // At a width of 1000 and a header height of 100, the bar is 220 × 2 at (36, 86). At a width of
    // 200, the bar narrows to 128.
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
    // A section starts 19 px below its top and is 10 px shorter: top 300 with height 120 gives y
    // 319 and height 110, never negative.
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
    // The hairline is 16 px below the bottom bar's top and inset 4 px from each panel edge.
    g.setColour (theme::surfaceHover.withAlpha ((juce::uint8) 0x8c));
    g.drawLine ((float) (l.panelX + 4), lineY, (float) (l.panelX + l.panelWidth - 4), lineY, 1.0f);
}
} // namespace vellumar
