#pragma once

#include "app/AppMode.h"
#include "app/GuideOverlayComponent.h"
#include "app/SaveToastComponent.h"
#include "theme/AppLookAndFeel.h"
#include "theme/LayerCache.h"
#include "project/ProjectModel.h"
#include "ui/UiServices.h"
#include "ui/calculator/MainLayout.h"
#include "ui/project/ProjectModeComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace vellumar
{
// The window's content: the header, the Calculator and Project screens, the
// guide overlay that slides over them and the "SAVED" toast. It owns the open
// project, which the Project screen works on.
class MainComponent : public juce::Component, public juce::Timer
{
public:
    // With the desktop's own services.
    MainComponent();
    // With the given services, which must outlive the component; every screen
    // inside it uses them.
    explicit MainComponent (UiServices& servicesToUse);
    ~MainComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;
    void timerCallback() override;

    // Clicks on the guide overlay arrive here too (the main component listens
    // to it): a click that selects a section starts the frame's pulse.
    void mouseDown (const juce::MouseEvent& e) override;

    AppMode getAppMode() const noexcept { return appMode; }
    void setAppMode (AppMode mode);

    // The Guide button: opens the overlay, or closes it, with a 220 ms slide;
    // a click during a slide reverses it from where it stands.
    void toggleGuide();

    // The "Preferences" window, asynchronous and modal; the dialog owns its content.
    void showPreferencesDialog();

    // The Preferences window's choice of tap-tempo marker key: kept, stored in
    // the settings and named in the guide.
    void setMarkerKey (const juce::KeyPress& key);
    const juce::KeyPress& getMarkerKey() const noexcept { return markerKey; }

    // The guide's "User Manual" tab: the online manual in the default browser.
    void openUserManual();

    // The "SAVED" badge after a project save, centred in the window.
    void showSaveToast();

    float getGuideSlideFraction() const noexcept { return guideSlideFraction; }
    bool isGuideOpening() const noexcept { return guideOpening; }
    bool isGuideSliding() const noexcept { return guideSliding; }

    // Whether anything on screen still moves, which is what keeps the
    // animation timer running: the guide's slide or its selection frame's
    // pulse. At rest the timer stops and the window costs nothing.
    bool needsAnimationTick() const;

    UiServices& getServices() noexcept { return services; }
    ProjectModel& getProjectModel() noexcept { return projectModel; }
    ProjectModeComponent& getProjectScreen() noexcept { return projectScreen; }
    GuideOverlayComponent& getGuideOverlay() noexcept { return guideOverlay; }
    SaveToastComponent& getSaveToast() noexcept { return saveToast; }
    juce::TextButton& getCalculatorModeButton() noexcept { return calculatorModeButton; }
    juce::TextButton& getProjectModeButton() noexcept { return projectModeButton; }
    juce::TextButton& getGuideButton() noexcept { return guideButton; }
    juce::TextButton& getGuideModeTabButton() noexcept { return guideModeTabButton; }
    juce::TextButton& getGuideWorkflowsTabButton() noexcept { return guideWorkflowsTabButton; }

    // The address that openUserManual hands to the browser.
    static juce::URL getUserManualUrl();

private:
    MainComponent (std::unique_ptr<UiServices> servicesToOwn, UiServices* servicesToUse);

    void styleHeaderButton (juce::TextButton& button, juce::Colour fill, juce::Colour border);
    void updateHeader();
    void updateControlVisibility();
    void updateGuideOverlayBounds();
    void advanceGuideSlide (double t);
    void startAnimationIfNeeded();
    void paintBackground (juce::Graphics& g) const;
    void pushGuideTargets();
    void layoutTitle();
    void drawHeaderTitle (juce::Graphics& g) const;
    double now() const { return services.getMillisecondCounter(); }

    std::unique_ptr<UiServices> ownedServices;
    UiServices& services;
    AppMode appMode = AppMode::calculator;
    ProjectModel projectModel;
    theme::AppLookAndFeel lookAndFeel;
    juce::TooltipWindow tooltipWindow { this, 700 };
    juce::Typeface::Ptr sansTypeface;
    juce::Typeface::Ptr monoTypeface;
    juce::Label titleLabel;
    juce::TextButton calculatorModeButton { "Calculator" };
    juce::TextButton projectModeButton { "Project" };
    juce::TextButton guideButton { "Guide" };
    juce::Label guideCaption;
    juce::TextButton guideModeTabButton { "Calculator" };
    juce::TextButton guideWorkflowsTabButton { "Workflows" };
    ProjectModeComponent projectScreen;
    GuideOverlayComponent guideOverlay { [this] { return now(); } };
    SaveToastComponent saveToast;
    juce::KeyPress markerKey { 'm', juce::ModifierKeys(), 0 };
    double guideSlideStartMs = 0.0;
    float guideSlideFraction = 0.0f;
    bool guideOpening = false;
    bool guideSliding = false;
    MainLayout layout;
    // The header and the window's gradients under the screens.
    theme::LayerCache backgroundCache { true };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponent)
};

// The product's name as the window shows it: "Vellumar" and a superscript two.
juce::String productTitle();

// The given typeface's family in bold at that height (the default sans-serif
// without one); bold resolves to the embedded bold face.
juce::Font makeBoldFont (const juce::Typeface::Ptr& typeface, float height);
} // namespace vellumar
