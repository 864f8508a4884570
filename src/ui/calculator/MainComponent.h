#pragma once

#include "app/AppMode.h"
#include "app/GuideOverlayComponent.h"
#include "app/SaveToastComponent.h"
#include "calculator/AppState.h"
#include "theme/AppLookAndFeel.h"
#include "theme/KeyboardFocus.h"
#include "theme/LayerCache.h"
#include "theme/Palette.h"
#include "project/ProjectModel.h"
#include "ui/KeyboardFocusHolder.h"
#include "ui/TabOrderTraverser.h"
#include "ui/UiServices.h"
#include "ui/calculator/CalculatorEditor.h"
#include "ui/calculator/CalculatorTabOrder.h"
#include "ui/calculator/CalculatorInfoButton.h"
#include "ui/calculator/MainLayout.h"
#include "ui/calculator/MidiInputList.h"
#include "ui/calculator/MidiTapBinding.h"
#include "ui/calculator/SegmentListComponent.h"
#include "ui/calculator/TapRecorder.h"
#include "ui/calculator/WindowShortcut.h"
#include "ui/calculator/ModeSelectorComponent.h"
#include "ui/calculator/ResultBoxComponent.h"
#include "ui/project/ProjectModeComponent.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace vellumar
{
// The window's content: the header, the Calculator and Project screens, the
// guide overlay that slides over them and the "SAVED" toast. It owns the
// calculator session and the open project, which the Project screen works on.
//
// The Calculator's controls hold no state of their own: each edit goes into
// the selected segment of the calculator session, whose change message makes
// the screen write every control back from it (refreshFromState).
//
// Tap tempo: Space, clicks on Tap Tempo and a learned MIDI note or controller
// tap the selected segment's length and tempo in, and the marker key starts
// the next segment without stopping (TapRecorder keeps the run). MIDI
// messages arrive on the MIDI input thread and are handed to the message
// thread at once; everything else runs there.
class MainComponent : public juce::Component,
                      public juce::ChangeListener,
                      public juce::Timer,
                      public juce::MidiInputCallback,
                      public juce::KeyListener
{
public:
    // With the desktop's own services.
    MainComponent();
    // With the given services, which must outlive the component; every screen
    // inside it uses them.
    explicit MainComponent (UiServices& servicesToUse);
    ~MainComponent() override;

    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void timerCallback() override;

    // Called on the MIDI input thread: hands a copy of the message to the
    // message thread, where it is dropped if this component is gone.
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;

    // The key listener on this component and every child it had when it was
    // made: the marker key, Ctrl+S and Ctrl+comma, before any child's own key
    // handling.
    bool keyPressed (const juce::KeyPress& key, juce::Component* originatingComponent) override;

    // Tab and Shift+Tab walk the current screen's controls in reading order
    // (CalculatorTabOrder.h, ProjectTabOrder.h), wrapping round; the stops
    // of the order as it stands, and the framework's traverser that walks
    // them.
    std::vector<TabStop> getTabOrder();
    std::unique_ptr<juce::ComponentTraverser> createKeyboardFocusTraverser() override;
    void moveFocusAlongTabOrder (bool forward);

    // The Ctrl shortcuts of the window (WindowShortcut.h): true when the key
    // is taken, as it is on either screen even when there is nothing to do.
    bool runWindowShortcut (WindowShortcut shortcut);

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

    // The marker key as the help texts name it: a letter in capitals, any other
    // key by its description ("M" when it has none).
    juce::String markerKeyName() const;

    // The guide's "User Manual" tab: the online manual in the default browser.
    void openUserManual();

    // The "SAVED" badge after a project save, centred in the window.
    void showSaveToast();

    float getGuideSlideFraction() const noexcept { return guideSlideFraction; }
    bool isGuideOpening() const noexcept { return guideOpening; }
    bool isGuideSliding() const noexcept { return guideSliding; }

    // Whether anything on screen still moves or waits for its time, which is
    // what keeps the timer running: the guide's slide, its selection frame's
    // pulse, or tap state (a pulse, a status text, a run, an armed marker).
    // At rest the timer stops and the window costs nothing.
    bool needsAnimationTick() const;

    // Writes the whole Calculator screen from the selected segment, leaving the
    // text of a field that has the keyboard focus as the user typed it.
    void refreshFromState();

    // The input-mode buttons: Timecode (false) or Duration (true) input.
    void setInputMode (bool durationInput);
    // The Tap Tempo button: puts the segment into tap input, or taps when it
    // is there already.
    void enterTapTempoMode();
    // The tempo and bars arrows.
    void stepTempo (double delta);
    void stepBars (std::int32_t delta);

    // A recommendation of the selected segment's current result becomes its
    // pick, outside the edits that clear picks; an index outside the result's
    // list changes nothing.
    void selectPerfectFitOption (int index);
    void selectCueOptimiserStrategy (int index);

    // Forgets the tap run, its pulse, status and marker, and repaints.
    void resetTapState();

    // Send To Project: the cue group becomes a cue of the open project (a new
    // empty one when none is open): it updates the project cue it came from,
    // or after a question the one with its number and reel, or is added.
    void sendSegmentsToProject (const std::vector<SegmentData>& group);

    // Open in Calculator: the cue's saved session (or one segment made from
    // the cue) appended to the segments, the first of them selected, and the
    // Calculator brought to the front.
    void openCueInCalculator (const Cue& cue);

    // Lights the tap indicator in the colour for that long (a tap, a split).
    void startTapPulse (double durationMs, juce::Colour colour);

    // One tap on the Calculator; ignored unless the selected segment is in
    // Tap Tempo input. With checkMarker a marker press armed just before, or
    // the marker key held down, ends the segment at this tap.
    void registerTap (TapSource source, bool checkMarker);

    // The marker key on the Calculator: true when the key is taken.
    bool handleMarkerKey (const juce::KeyPress& key);

    // The marker key is held down now (either case of a letter).
    bool isMarkerKeyDown() const;

    // A MIDI message on the message thread: learnt while learning, else a tap
    // when it matches the binding.
    void handleMidiTapMessage (const juce::MidiMessage& message);

    // "Copy Result": every segment's results as text on the clipboard.
    void copyResultToClipboard();

    // "Export CSV": the save chooser, then the file written through the safe
    // writer; only a failure is reported.
    void chooseCsvExportFile();
    void writeCsvExport (const juce::File& chosen);

    UiServices& getServices() noexcept { return services; }
    AppState& getAppState() noexcept { return appState; }
    ProjectModel& getProjectModel() noexcept { return projectModel; }
    SegmentListComponent& getSegmentList() noexcept { return segmentList; }
    ProjectModeComponent& getProjectScreen() noexcept { return projectScreen; }
    GuideOverlayComponent& getGuideOverlay() noexcept { return guideOverlay; }
    SaveToastComponent& getSaveToast() noexcept { return saveToast; }
    juce::TextButton& getCalculatorModeButton() noexcept { return calculatorModeButton; }
    juce::TextButton& getProjectModeButton() noexcept { return projectModeButton; }
    juce::TextButton& getGuideButton() noexcept { return guideButton; }
    juce::TextButton& getGuideModeTabButton() noexcept { return guideModeTabButton; }
    juce::TextButton& getGuideWorkflowsTabButton() noexcept { return guideWorkflowsTabButton; }
    juce::Label& getTargetDurationCaption() noexcept { return targetDurationCaption; }
    juce::Label& getTargetDurationLabel() noexcept { return targetDurationLabel; }
    const juce::ImageComponent& getHeaderLogo() const noexcept { return headerLogo; }
    const juce::Drawable* getHeaderLogoDrawable() const noexcept { return headerLogoDrawable.get(); }
    juce::Label& getTitleLabel() noexcept { return titleLabel; }
    juce::Label& getStepLabel (int index) noexcept { return stepLabels[(size_t) index]; }
    juce::TextButton& getTimecodeModeButton() noexcept { return timecodeModeButton; }
    juce::TextButton& getDurationModeButton() noexcept { return durationModeButton; }
    juce::TextButton& getTapTempoModeButton() noexcept { return tapTempoModeButton; }
    CalculatorInfoButton& getInputModeInfoButton() noexcept { return inputModeInfoButton; }
    CalculatorEditor& getStartTimecodeEditor() noexcept { return startTimecodeEditor; }
    CalculatorEditor& getEndTimecodeEditor() noexcept { return endTimecodeEditor; }
    CalculatorEditor& getDurationEditor() noexcept { return durationEditor; }
    juce::ComboBox& getFpsCombo() noexcept { return fpsCombo; }
    CalculatorEditor& getMeterNumeratorEditor() noexcept { return meterNumeratorEditor; }
    juce::ComboBox& getMeterDenominatorCombo() noexcept { return meterDenominatorCombo; }
    CalculatorEditor& getTempoEditor() noexcept { return tempoEditor; }
    CalculatorInfoButton& getTempoInfoButton() noexcept { return tempoInfoButton; }
    CalculatorEditor& getBarsEditor() noexcept { return barsEditor; }
    juce::ArrowButton& getTempoUpButton() noexcept { return tempoUpButton; }
    juce::ArrowButton& getBarsDownButton() noexcept { return barsDownButton; }
    CalculatorInfoButton& getToleranceInfoButton() noexcept { return toleranceInfoButton; }
    juce::Slider& getToleranceSlider() noexcept { return toleranceSlider; }
    juce::Slider& getTransitionSlider() noexcept { return transitionSlider; }
    juce::Label& getTransitionValueLabel() noexcept { return transitionValueLabel; }
    ModeSelectorComponent& getModeSelector() noexcept { return modeSelector; }
    juce::Viewport& getResultViewport() noexcept { return resultViewport; }
    ResultBoxComponent& getResultBox() noexcept { return resultBox; }
    juce::TextButton& getClearAllButton() noexcept { return clearAllButton; }
    juce::TextButton& getCopyResultButton() noexcept { return copyResultButton; }
    juce::TextButton& getExportCsvButton() noexcept { return exportCsvButton; }
    juce::TextButton& getMusicalModeButton() noexcept { return musicalModeButton; }
    const TapRecorder& getTapRecorder() const noexcept { return tapRecorder; }
    juce::Label& getTapStatusLabel() noexcept { return tapStatusLabel; }
    juce::Label& getTapSourcesLabel() noexcept { return tapSourcesLabel; }
    juce::Label& getMidiInCaption() noexcept { return midiInCaption; }
    juce::ComboBox& getMidiInputCombo() noexcept { return midiInputCombo; }
    juce::TextButton& getMidiLearnButton() noexcept { return midiLearnButton; }
    juce::Label& getMidiTapStatusLabel() noexcept { return midiTapStatusLabel; }
    const MidiTapBinding& getMidiTapBinding() const noexcept { return midiTapBinding; }
    bool isMidiTapInputOpen() const noexcept { return midiTapInput != nullptr; }
    bool isCsvChooserOpen() const noexcept { return csvChooser != nullptr; }

    // The address that openUserManual hands to the browser.
    static juce::URL getUserManualUrl();

private:
    MainComponent (std::unique_ptr<UiServices> servicesToOwn, UiServices* servicesToUse);

    void styleHeaderButton (juce::TextButton& button, juce::Colour fill, juce::Colour border);
    void buildHeaderLogo();
    void buildHeaderTexts();
    void buildInputPanel();
    void wireInputPanel();
    void buildBottomRowAndTapRow();
    void bindIntegerEditor (CalculatorEditor& editor, std::function<void (SegmentData&, std::int32_t)> setter);
    void bindDecimalEditor (CalculatorEditor& editor, std::function<void (SegmentData&, double)> setter);
    void bindTimecodeEditor (CalculatorEditor& editor, std::function<void (SegmentData&, const juce::String&)> setter);
    void commitIntegerEditor (CalculatorEditor& editor, const std::function<void (SegmentData&, std::int32_t)>& setter);
    void commitDecimalEditor (CalculatorEditor& editor, const std::function<void (SegmentData&, double)>& setter);
    void commitTimecodeEditor (CalculatorEditor& editor, const std::function<void (SegmentData&, const juce::String&)>& setter);
    void leaveEditor (CalculatorEditor& editor);
    void updateTapTooltip();
    void updateInputModeButtons (const SegmentData& segment);
    void updateMusicalModeButton (const SegmentData& segment);
    void updateHeader();
    void updateControlVisibility();
    void updateControlEnablement();
    void layoutInputPanel();
    // Sizes the RESULTS box in its viewport: scrolling only when it is taller.
    void layoutResultBox();
    void updateGuideOverlayBounds();
    void advanceGuideSlide (double t);
    void startAnimationIfNeeded();
    void paintBackground (juce::Graphics& g) const;
    void drawPanelCards (juce::Graphics& g) const;
    void pushGuideTargets();
    int layoutTitleFont();
    void drawHeaderLogo (juce::Graphics& g) const;
    void drawHeaderTitle (juce::Graphics& g) const;
    juce::Rectangle<int> tapIndicatorArea() const;
    void undoOrRedo (bool redo);
    void addKeyListenerRecursively (juce::Component& component);
    // Where Tab goes on from while no control has the focus: the control
    // that had it last.
    void noteTabStartingPoint();
    bool canTapWithSpace() const;
    void afterTapChange();
    void updateTapStatus();
    void chooseMidiInput (int itemId);
    void updateMidiTapLabel();
    void saveMidiTapSettings();
    void loadMidiTapSettings();
    void openMidiTapInput();
    void closeMidiTapInput();
    void refreshMidiInputList();
    double now() const { return services.getMillisecondCounter(); }

    // Send To Project's steps: the reel check (false after its warning), the
    // add, the update prepared from a project cue (asking about a split
    // schedule), and the update itself.
    bool checkReelNumber (const Cue& cue);
    void addCueToProject (Cue cue);
    void chooseSplitScheduleHandling (Cue calculatorCue, const Cue& projectCue);
    void updateProjectCue (Cue cue, bool keepOnlyOriginalBlock);
    void showProjectLinkBox (juce::MessageBoxIconType icon, const juce::String& title, const juce::String& text);
    TabStop findTabStop (const CalculatorTabStop& stop) noexcept;

    std::unique_ptr<UiServices> ownedServices;
    UiServices& services;
    theme::KeyboardFocusMouseWatcher keyboardFocusWatcher;
    KeyboardFocusHolder keyboardFocusHolder { *this };
    juce::Component::SafePointer<juce::Component> tabStartingPoint;
    bool isUpdatingControls = false;
    AppMode appMode = AppMode::calculator;
    AppState appState;
    ProjectModel projectModel;
    theme::AppLookAndFeel lookAndFeel;
    juce::TooltipWindow tooltipWindow { this, 700 };
    juce::Typeface::Ptr sansTypeface;
    juce::Typeface::Ptr monoTypeface;
    juce::Image headerLogoImage;
    std::unique_ptr<juce::Drawable> headerLogoDrawable;
    juce::ImageComponent headerLogo;
    juce::Label titleLabel;
    juce::Label titleSuperscriptLabel;
    juce::Label subtitleLabel;
    juce::Label targetDurationCaption;
    juce::Label targetDurationLabel;
    juce::TextButton calculatorModeButton { "Calculator" };
    juce::TextButton projectModeButton { "Project" };
    juce::TextButton guideButton { "Guide" };
    juce::Label guideCaption;
    juce::TextButton guideModeTabButton { "Calculator" };
    juce::TextButton guideWorkflowsTabButton { "Workflows" };
    std::array<juce::Label, 5> stepLabels;
    SegmentListComponent segmentList;
    ProjectModeComponent projectScreen;
    ModeSelectorComponent modeSelector { [this] (CalcMode mode) {
        // A segment entered as a plain duration has no Time Length to compute.
        appState.updateSelectedSegment ([mode] (SegmentData& s) {
            if (! (s.isDurationMode && mode == CalcMode::duration))
                s.mode = mode;
        });
    } };
    juce::Viewport resultViewport;
    ResultBoxComponent resultBox { services };
    juce::Label inputModeCaption;
    juce::TextButton timecodeModeButton { "Timecode" };
    juce::TextButton durationModeButton { "Duration" };
    juce::TextButton tapTempoModeButton { "Tap Tempo" };
    CalculatorInfoButton inputModeInfoButton;
    juce::Label tapStatusLabel;
    juce::Label tapSourcesLabel;
    juce::Label midiInCaption;
    juce::ComboBox midiInputCombo;
    juce::TextButton midiLearnButton { "Learn" };
    juce::Label midiTapStatusLabel;
    juce::Label startTimecodeCaption, endTimecodeCaption, durationCaption, fpsCaption;
    CalculatorEditor startTimecodeEditor, endTimecodeEditor, durationEditor;
    juce::ComboBox fpsCombo;
    juce::Label timeSignatureCaption, tempoCaption, barsCaption;
    CalculatorEditor meterNumeratorEditor;
    juce::ComboBox meterDenominatorCombo;
    CalculatorEditor tempoEditor;
    CalculatorInfoButton tempoInfoButton;
    CalculatorEditor barsEditor;
    juce::ArrowButton tempoUpButton { "Tempo Up", 0.75f, theme::textSecondary };
    juce::ArrowButton tempoDownButton { "Tempo Down", 0.25f, theme::textSecondary };
    juce::ArrowButton barsUpButton { "Bars Up", 0.75f, theme::textSecondary };
    juce::ArrowButton barsDownButton { "Bars Down", 0.25f, theme::textSecondary };
    juce::Label toleranceCaption;
    CalculatorInfoButton toleranceInfoButton;
    juce::Label toleranceHintLabel;
    juce::Slider toleranceSlider;
    juce::Label transitionCaption, transitionValueLabel;
    juce::Slider transitionSlider;
    juce::TextButton transitionReverseButton { "Reverse" };
    juce::TextButton clearAllButton { "Clear All" };
    juce::TextButton copyResultButton { "Copy Result" };
    juce::TextButton exportCsvButton { "Export CSV" };
    juce::TextButton musicalModeButton { "Switch to Musical Mode" };
    GuideOverlayComponent guideOverlay { [this] { return now(); } };
    SaveToastComponent saveToast;
    std::unique_ptr<juce::FileChooser> csvChooser;
    // The tap run with its pulse, status text, pending split and armed marker.
    TapRecorder tapRecorder { appState };
    MidiTapBinding midiTapBinding;
    std::unique_ptr<UiServices::MidiInputConnection> midiTapInput;
    juce::String midiInputIdentifier;
    juce::String midiInputName;
    // The devices that filled midiInputCombo: its ids are read against these.
    MidiInputList midiInputList;
    bool isLearningMidiTap = false;
    // Made on the message thread; the MIDI thread only copies it.
    juce::Component::SafePointer<MainComponent> safeThisForMidi;
    juce::KeyPress markerKey { 'm', juce::ModifierKeys(), 0 };
    double guideSlideStartMs = 0.0;
    float guideSlideFraction = 0.0f;
    bool guideOpening = false;
    bool guideSliding = false;
    MainLayout layout;
    // The header and the window's gradients under the screens, painted for
    // this screen at the layout's size.
    theme::LayerCache backgroundCache { true };
    AppMode backgroundMode = AppMode::calculator;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponent)
};

// The product's name as the window shows it: "Vellumar" and a superscript two.
juce::String productTitle();

// The given typeface's family in bold at that height (the default sans-serif
// without one); bold resolves to the embedded bold face.
juce::Font makeBoldFont (const juce::Typeface::Ptr& typeface, float height);
} // namespace vellumar
