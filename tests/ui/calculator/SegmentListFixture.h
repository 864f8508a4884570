#pragma once

#include "app/Settings.h"
#include "calculator/AppState.h"
#include "export/ExportTestSupport.h"
#include "support/FakeUiServices.h"
#include "support/X11Errors.h"
#include "ui/calculator/SegmentListComponent.h"
#include "ui/calculator/SegmentRowComponent.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace vellumar::test
{
// A segment list over a fresh calculator session, at the size of the main
// window's column, refreshed on the state's change messages as the main
// component does. Its own settings file and temporary folder keep the drag
// files and the drag-to-DAW settings away from the user's.
class SegmentListFixture : public ExportFolderTest, private juce::ChangeListener
{
protected:
    void SetUp() override
    {
        ExportFolderTest::SetUp();
        settings.emplace (folder.getChildFile ("settings.xml"));
        temporary = folder.getChildFile ("tmp");
        ASSERT_TRUE (temporary.createDirectory());
        services.temporaryFolder = temporary;

        list.emplace (state, services, [this] (const std::vector<SegmentData>& group) { sent.push_back (group); });
        list->setBounds (0, 0, 248, 700);
        list->setVisible (true);
        state.addChangeListener (this);
    }

    void TearDown() override
    {
        state.removeChangeListener (this);
        list.reset();
        settings.reset();
        ExportFolderTest::TearDown();
    }

    // Delivers the state's pending change message, which refreshes the list.
    void settle() { state.dispatchPendingMessages(); }

    // Puts the list in a window of its own, so that clicks can reach it
    // through the window system's path.
    void showOnDesktop()
    {
        ignoreX11Errors();
        list->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    }

    SegmentRowComponent& row (int index)
    {
        if (auto* component = dynamic_cast<SegmentRowComponent*> (list->getListBox().getComponentForRowNumber (index)))
            return *component;

        throw std::runtime_error ("no card for row " + std::to_string (index));
    }

    // Makes the selected segment an 11-second Perfect Fit segment and picks
    // the first complete, export-ready option the engine offers for it.
    void pickPerfectFit()
    {
        state.updateSelectedSegment ([] (SegmentData& s) {
            s.mode = CalcMode::perfectFit;
            s.isDurationMode = true;
            s.durationSeconds = 11.0;
        });

        for (const auto& option : state.calculateSelected().perfectFitOptions)
        {
            if (option.isExportReady && option.completeWholeBars)
            {
                state.setSelectedPerfectFitOption (option);
                settle();
                return;
            }
        }

        FAIL() << "the engine offered no complete option";
    }

    // Four segments; the 2nd and the 4th chained.
    void makeFourWithTwoAndFourChained()
    {
        for (int i = 0; i < 3; ++i)
            state.addSegment();
        for (const auto index : { 1, 3 })
            state.updateSegment (index, [] (SegmentData& s) { s.isChained = true; });
        settle();
    }

    juce::StringArray temporaryFiles() const { return listFolder (temporary); }

    std::optional<ScopedSettingsFile> settings;
    juce::File temporary;
    AppState state;
    FakeUiServices services;
    std::vector<std::vector<SegmentData>> sent;
    std::optional<SegmentListComponent> list;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        if (list.has_value())
            list->refreshSegmentListState();
    }
};
} // namespace vellumar::test
