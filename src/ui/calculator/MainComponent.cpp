#include "ui/calculator/MainComponent.h"

#include "app/DialogLaunch.h"
#include "app/DragToDawPreferencesComponent.h"
#include "app/GuideSlide.h"
#include "app/Settings.h"
#include "platform/BrowserLauncher.h"
#include "theme/CardPainter.h"
#include "theme/HeaderModeButtonLookAndFeel.h"
#include "theme/Palette.h"
#include "ui/DesktopUiServices.h"

#include <BinaryData.h>

#include <algorithm>
#include <cmath>

namespace vellumar
{
namespace
{
const char* const userManualAddress = "https://www.orsolin.com/vellumar/manual";

// Header button states: the current screen and an open guide are marked.
const juce::Colour markedFill { 0xd1247355 };
const juce::Colour markedOutline { 0x8f3a8c6c };
const juce::Colour plainFill { 0xd1141a1c };
const juce::Colour plainOutline { 0x8f2a3533 };
const juce::Colour plainText { 0xe6b3bfb7 };

juce::Typeface::Ptr makeEmbeddedTypeface (const char* data, int size)
{
    if (data == nullptr || size <= 0)
        return nullptr;

    auto typeface = juce::Typeface::createSystemTypefaceFor (data, (size_t) size);

    // A face that FreeType could not read comes back without a name.
    if (typeface == nullptr || typeface->getName().isEmpty())
        return nullptr;

    return typeface;
}

float measureTextWidth (const juce::Font& font, const juce::String& text)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, text, 0.0f, 0.0f);
    return glyphs.getBoundingBox (0, -1, true).getWidth();
}

void markHeaderButton (juce::TextButton& button, bool marked)
{
    button.setColour (juce::TextButton::buttonColourId, marked ? markedFill : plainFill);
    button.setColour (juce::ComboBox::outlineColourId, marked ? markedOutline : plainOutline);
    button.setColour (juce::TextButton::textColourOffId, marked ? theme::textPrimary : plainText);
    button.setColour (juce::TextButton::textColourOnId, theme::textPrimary);
}

// The header's wordmark slot: 190 px wide, centred on the window; 12 px high
// while the program carries no logo artwork of its own.
juce::Rectangle<int> headerLogoBounds (const MainLayout& layout)
{
    return { layout.centreX - 67, 26, 190, 12 };
}
} // namespace

juce::String productTitle()
{
    return juce::String ("Vellumar") + juce::String::charToString ((juce::juce_wchar) 0x00b2);
}

juce::Font makeBoldFont (const juce::Typeface::Ptr& typeface, float height)
{
    if (typeface == nullptr)
        return juce::Font (height, juce::Font::bold);

    return juce::Font (typeface->getName(), height, juce::Font::bold);
}

MainComponent::MainComponent() : MainComponent (std::make_unique<DesktopUiServices>(), nullptr)
{
}

MainComponent::MainComponent (UiServices& servicesToUse) : MainComponent (nullptr, &servicesToUse)
{
}

MainComponent::MainComponent (std::unique_ptr<UiServices> servicesToOwn, UiServices* servicesToUse)
    : ownedServices (std::move (servicesToOwn)),
      services (servicesToUse != nullptr ? *servicesToUse : *ownedServices),
      projectScreen (projectModel, services),
      saveToast ([this] { return now(); })
{
    setLookAndFeel (&lookAndFeel);
    setOpaque (true);
    setWantsKeyboardFocus (true);

    sansTypeface = makeEmbeddedTypeface (BinaryData::InterRegular_otf, BinaryData::InterRegular_otfSize);
    monoTypeface = makeEmbeddedTypeface (BinaryData::JetBrainsMonoRegular_ttf, BinaryData::JetBrainsMonoRegular_ttfSize);

    if (sansTypeface != nullptr)
        lookAndFeel.setDefaultSansSerifTypeface (sansTypeface);

    if (monoTypeface != nullptr)
        lookAndFeel.setMonospaceTypeface (monoTypeface);

    // The title is painted at this label's bounds; the label itself never shows.
    titleLabel.setText ("VELLUMAR", juce::dontSendNotification);
    titleLabel.setColour (juce::Label::textColourId, theme::textPrimary);
    titleLabel.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (titleLabel);
    titleLabel.setVisible (false);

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
    addAndMakeVisible (projectScreen);

    addChildComponent (guideOverlay);
    addChildComponent (saveToast);
    guideOverlay.onOpenUserManual = [this] { openUserManual(); };
    guideOverlay.addMouseListener (this, false);
    guideOverlay.setMarkerKeyName (DragToDawPreferencesComponent::describeMarkerKey (markerKey.getKeyCode()));

    setSize (1280, 860);

    updateControlVisibility();
    updateHeader();
}

MainComponent::~MainComponent()
{
    stopTimer();
    guideOverlay.removeMouseListener (this);
    projectScreen.onProjectSaved = nullptr;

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

void MainComponent::styleHeaderButton (juce::TextButton& button, juce::Colour fill, juce::Colour border)
{
    button.setColour (juce::TextButton::buttonColourId, fill);
    button.setColour (juce::ComboBox::outlineColourId, border);
    button.setLookAndFeel (&theme::getHeaderModeButtonLookAndFeel());
    addAndMakeVisible (button);
}

void MainComponent::setAppMode (AppMode mode)
{
    if (mode == appMode)
        return;

    appMode = mode;

    if (mode == AppMode::project)
        projectScreen.refreshFromModel();

    if (guideOverlay.isVisible() || guideOpening)
        guideOverlay.setAppMode (mode);

    updateControlVisibility();
    updateHeader();
    resized();
    repaint();
}

void MainComponent::updateControlVisibility()
{
    projectScreen.setVisible (appMode == AppMode::project);
}

void MainComponent::updateHeader()
{
    markHeaderButton (calculatorModeButton, appMode == AppMode::calculator);
    markHeaderButton (projectModeButton, appMode == AppMode::project);

    const bool guideShown = guideOverlay.isVisible();
    markHeaderButton (guideButton, guideShown);

    const juce::String guideText (guideShown ? "Guide: ON" : "Guide");
    if (guideButton.getButtonText() != guideText)
    {
        guideButton.setButtonText (guideText);
        guideButton.repaint();
    }

    guideModeTabButton.setButtonText (appMode == AppMode::project ? "Project" : "Calculator");
    guideCaption.setVisible (false);
    guideModeTabButton.setVisible (false);
    guideWorkflowsTabButton.setVisible (false);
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

    if (! needsAnimationTick())
        stopTimer();
}

bool MainComponent::needsAnimationTick() const
{
    // Everything on screen that animates is listed here; the timer runs while
    // any of it moves and stops once it all stands still.
    return guideSliding || (guideOverlay.isVisible() && guideOverlay.hasSelectionFrame());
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

bool MainComponent::keyPressed (const juce::KeyPress& key)
{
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
        const auto stepped = modifiers.isShiftDown() ? projectModel.redo() : projectModel.undo();

        if (stepped)
        {
            projectModel.markModified();
            projectScreen.refreshFromModel();
            updateHeader();
            repaint();
        }

        return true;
    }

    return false;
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
    guideOverlay.setMarkerKeyName (DragToDawPreferencesComponent::describeMarkerKey (code));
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

void MainComponent::showSaveToast()
{
    saveToast.setBounds (layout.saveToast);
    saveToast.show();
}

void MainComponent::resized()
{
    layout = computeMainLayout (getWidth(), getHeight());
    // The title follows the layout, and its superscript the screen (a screen
    // switch lays out anew).
    backgroundCache.invalidate();

    layoutTitle();

    calculatorModeButton.setBounds (layout.calculatorModeButton);
    projectModeButton.setBounds (layout.projectModeButton);
    guideButton.setBounds (layout.guideButton);
    guideCaption.setBounds (layout.guideCaption);
    guideModeTabButton.setBounds (layout.guideModeTabButton);
    guideWorkflowsTabButton.setBounds (layout.guideWorkflowsTabButton);
    projectScreen.setBounds (layout.projectScreen);

    pushGuideTargets();
    updateGuideOverlayBounds();
    saveToast.setBounds (layout.saveToast);
}

void MainComponent::pushGuideTargets()
{
    std::array<juce::Rectangle<int>, 16> calculatorTargets;
    for (size_t i = 0; i < calculatorTargets.size(); ++i)
        calculatorTargets[i] = toOverlayBounds (0, 0, guideOverlayTop, layout.calculatorGuideTargets[i]);

    guideOverlay.setCalculatorTargets (calculatorTargets);
    guideOverlay.setProjectTargets (projectScreen.getGuideTargetBounds(), projectScreen.getPosition(), guideOverlayTop);
}

void MainComponent::layoutTitle()
{
    auto font = makeBoldFont (sansTypeface, 22.5f);
    font.setExtraKerningFactor (0.022f);

    if (titleLabel.getFont() != font)
        titleLabel.setFont (font);

    const auto textWidth = (int) std::ceil (measureTextWidth (font, titleLabel.getText()));
    const auto logo = headerLogoBounds (layout);
    titleLabel.setBounds (layout.centreX + 28 - (textWidth + 12) / 2, logo.getBottom() + 4, textWidth, 28);
}

void MainComponent::paint (juce::Graphics& g)
{
    // Full-size gradients cost milliseconds a paint; they only change with the
    // size and the screen, so the guide's repaints over them just copy them.
    backgroundCache.draw (g, getWidth(), getHeight(), [this] (juce::Graphics& layer) { paintBackground (layer); });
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

    drawHeaderTitle (g);

    const juce::Rectangle<float> accentBar (36.0f, (float) (hh - 14),
                                            (float) juce::jmin (juce::jmax (0, getWidth() - 72), 220),
                                            (float) juce::jmin (juce::jmax (0, hh - 24), 2));
    g.setGradientFill (juce::ColourGradient (theme::accent.withAlpha ((juce::uint8) 0x8c), 0.0f, accentBar.getY(),
                                             theme::accentDark.withAlpha ((juce::uint8) 0x14), 0.0f, accentBar.getBottom(),
                                             false));
    g.fillRoundedRectangle (accentBar, 1.5f);
}

void MainComponent::drawHeaderTitle (juce::Graphics& g) const
{
    const auto title = titleLabel.getBounds();
    if (title.isEmpty())
        return;

    const auto font = titleLabel.getFont();
    const auto fontHeight = font.getHeight();
    auto superscriptFont = makeBoldFont (sansTypeface, fontHeight * 0.62f);
    superscriptFont.setExtraKerningFactor (0.012f);

    const auto textWidth = (int) std::ceil (measureTextWidth (font, "VELLUMAR"));
    const auto superscriptWidth = (int) std::ceil (measureTextWidth (superscriptFont, "2"));
    const auto logo = headerLogoBounds (layout);
    const auto x = logo.getX() + logo.getWidth() / 2 - (textWidth + superscriptWidth + 2) / 2;

    g.setColour (juce::Colour (0xfff0f5f1));
    g.setFont (font);
    g.drawText ("VELLUMAR", x, title.getY(), textWidth, title.getHeight(), juce::Justification::centredLeft, false);

    g.setColour (appMode == AppMode::project ? juce::Colour (0xc768b7f0) : juce::Colour (0xc73a8c6c));
    g.setFont (superscriptFont);
    g.drawText ("2", x + textWidth + 2, title.getY() - 5, superscriptWidth + 4,
                (int) std::ceil (fontHeight * 0.7f), juce::Justification::centredLeft, false);
}
} // namespace vellumar
