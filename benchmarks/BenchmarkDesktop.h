#pragma once

#include "theme/EmbeddedFonts.h"
#include "ui/UiServices.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar::bench
{
// What the painting benchmarks need of the framework, made once for the run:
// the GUI layer (which wants an X display: run under xvfb-run -a) and the
// embedded fonts.
struct Desktop
{
    juce::ScopedJuceInitialiser_GUI gui;
    theme::EmbeddedFonts fonts;

    static Desktop& instance()
    {
        static Desktop desktop;
        return desktop;
    }
};

// Services that nothing asks for but today's date and the clock, both fixed
// unless a benchmark moves them; no keys are held and no MIDI input exists.
struct QuietServices : UiServices
{
    void showMessageBox (const MessageBox&) override {}
    void askQuestion (const QuestionBox&, std::function<void (int)>) override {}
    void showForm (const FormDialog&, std::function<void (const FormAnswer&)>) override {}
    void showPopupMenu (const juce::PopupMenu&, const juce::PopupMenu::Options&, std::function<void (int)>) override {}
    std::unique_ptr<juce::FileChooser> launchFileChooser (const FileChooserRequest&, std::function<void (const juce::File&)>) override
    {
        return nullptr;
    }
    void copyTextToClipboard (const juce::String&) override {}
    bool dragFilesToOtherApps (const juce::StringArray&, bool) override { return false; }
    juce::File getDocumentsFolder() const override { return {}; }
    juce::File getTemporaryFolder() const override { return {}; }
    CalendarDate getToday() const override { return { 2026, 7, 1 }; }
    double getMillisecondCounter() const override { return millisecondCounter; }
    juce::int64 getCurrentTimeMillis() const override { return 0; }
    bool openInBrowser (const juce::URL&) override { return false; }
    bool isKeyCurrentlyDown (int) const override { return false; }
    juce::Array<juce::MidiDeviceInfo> getMidiInputDevices() const override { return {}; }
    std::unique_ptr<MidiInputConnection> openMidiInput (const juce::String&, juce::MidiInputCallback&) override
    {
        return nullptr;
    }

    double millisecondCounter = 0.0;
};
} // namespace vellumar::bench
