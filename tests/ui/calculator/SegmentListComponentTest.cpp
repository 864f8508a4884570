/*
 * Tests the segment list by driving its buttons, its rows and the shared state, then calling
 * settle() before each check. Edit Cue forms and message boxes go to fake UI services, which
 * record them and answer forms with a button result and typed texts. Groups handed to Send To
 * Project collect in sent, one vector per click. The Drag To DAW button is enabled only while the
 * segment, or every segment in its chained group, has a complete pick; editing the segment's tempo
 * drops the pick, but saving cue metadata keeps it.
 */
#include "support/PeerInput.h"
#include "ui/calculator/SegmentListFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellumar
{
namespace
{
using Kind = test::FakeUiServices::Kind;

// The drag button shows this tooltip whenever it is disabled, both in a new session and after an
// edit drops the pick.
const char* const notReadyTooltip = "Select a complete Perfect Fit or Cue Optimiser interpretation before dragging to DAW.";

class SegmentListTest : public test::SegmentListFixture
{
protected:
    // Clicks Edit Cue and answers the form with Save and the typed texts.
    void saveEditCue (const std::map<juce::String, juce::String>& typed)
    {
        // The form is answered with result 1, which the Save button returns.
        list->getEditCueButton().onClick();
        services.answerForm (1, typed);
        // Lets the saved texts reach the state and the list before the caller checks them.
        settle();
    }

    // The index is not checked, so it must be within the current segment count.
    const SegmentData& segment (int index) const { return state.getSegments()[(size_t) index]; }

    // The cards that show a segment; the list box's spare rows show nothing.
    int cardCount()
    {
        int n = 0;
        // The loop ends at the first row number with no component. A row shows a segment only when
        // its chain toggle is visible. The reference cast throws if a row is not a
        // SegmentRowComponent.
        for (int i = 0; auto* component = list->getListBox().getComponentForRowNumber (i); ++i)
            n += dynamic_cast<SegmentRowComponent&> (*component).getChainToggle().isVisible() ? 1 : 0;
        return n;
    }
};

TEST_F (SegmentListTest, ANewSessionOffersEditAndSendButNotRemoveOrTheDrag)
{
    // Held by reference so that the same button can be checked before and after the pick and the
    // edit.
    auto& drag = list->getDragToDawButton();

    EXPECT_FALSE (list->getRemoveSegmentButton().isEnabled());
    EXPECT_TRUE (list->getEditCueButton().isEnabled());
    EXPECT_TRUE (list->getSendToProjectButton().isEnabled());
    EXPECT_FALSE (drag.isEnabled());
    // The tolerance is one step of an 8-bit alpha.
    EXPECT_NEAR (drag.getAlpha(), 0.44f, 1.0f / 255.0f);
    EXPECT_EQ (drag.getTooltip(), notReadyTooltip);
    EXPECT_EQ (list->getDragInfoButton().getTooltip(),
               "Drag to DAW exports the selected musical cue directly to your DAW or desktop as a Standard MIDI File.\n\n"
               "Export options (Tempo Map, Meter Map and Markers) are configured in Settings.\n\n"
               "For your protection, Drag to DAW is only enabled after selecting an export-ready solution using "
               "Perfect Fit or Cue Optimiser.");

    // Every button reads in capitals.
    EXPECT_EQ (list->getAddSegmentButton().getButtonText(), "ADD SEGMENT");
    EXPECT_EQ (list->getSendToProjectButton().getButtonText(), "SEND TO PROJECT");
    EXPECT_EQ (drag.getButtonText(), "DRAG TO DAW");

    // A complete pick lights the drag up.
    pickPerfectFit();
    EXPECT_TRUE (drag.isEnabled());
    EXPECT_EQ (drag.getAlpha(), 1.0f);
    EXPECT_EQ (drag.getTooltip(), "Drag tempo map into your DAW.");

    // Any later edit of the segment drops the pick, and with it the drag.
    state.updateSelectedSegment ([] (SegmentData& s) { s.tempo = 100.0; });
    settle();
    EXPECT_FALSE (drag.isEnabled());
    EXPECT_EQ (drag.getTooltip(), notReadyTooltip);
}

TEST_F (SegmentListTest, AChainedGroupDragsOnlyWhenEverySegmentHasAPick)
{
    state.addSegment();
    // Both segments are chained into one group, so one pick alone leaves the drag disabled until
    // the second segment also has one.
    for (const auto index : { 0, 1 })
        state.updateSegment (index, [] (SegmentData& s) { s.isChained = true; });
    state.setSelectedIndex (0);
    pickPerfectFit();
    EXPECT_FALSE (list->getDragToDawButton().isEnabled());

    state.setSelectedIndex (1);
    pickPerfectFit();
    EXPECT_TRUE (list->getDragToDawButton().isEnabled());
}

TEST_F (SegmentListTest, AddAndRemove)
{
    // The new segment becomes the selection, which also enables Remove now that there are two.
    list->getAddSegmentButton().onClick();
    settle();

    ASSERT_EQ (state.getSegments().size(), 2u);
    EXPECT_EQ (segment (1).name, "Segment 2");
    EXPECT_EQ (cardCount(), 2);
    EXPECT_EQ (list->getListBox().getSelectedRow(), 1);
    EXPECT_EQ (row (1).getRowIndex(), 1);
    EXPECT_TRUE (row (1).isHighlighted());
    EXPECT_FALSE (row (0).isHighlighted());
    EXPECT_TRUE (list->getRemoveSegmentButton().isEnabled());

    list->getRemoveSegmentButton().onClick();
    settle();
    EXPECT_EQ (state.getSegments().size(), 1u);
    EXPECT_EQ (cardCount(), 1);
    EXPECT_FALSE (list->getRemoveSegmentButton().isEnabled());

    // The last segment stays, even when asked directly.
    list->getRemoveSegmentButton().onClick();
    settle();
    EXPECT_EQ (state.getSegments().size(), 1u);
}

TEST_F (SegmentListTest, TheSelectedCueGroupIsHighlightedSentAndEdited)
{
    // Judging by the checks below, segments at indices 1 and 3 form one chained group with ids 2
    // and 4, and index 2 stands alone with id 3.
    makeFourWithTwoAndFourChained();
    // The clicks below go through a real peer, so the list must be on the desktop.
    showOnDesktop();

    // A click on the second card selects it, and with it the chained group.
    test::clickThroughPeer (row (1), { 40, 20 });
    settle();
    ASSERT_EQ (state.getSelectedIndex(), 1);
    EXPECT_EQ (list->getListBox().getSelectedRow(), 1);
    for (const auto [index, highlighted] : { std::pair { 0, false }, { 1, true }, { 2, false }, { 3, true } })
        EXPECT_EQ (row (index).isHighlighted(), highlighted) << index;

    // Sends the whole group of the selected segment, in list order.
    list->getSendToProjectButton().onClick();
    ASSERT_EQ (sent.size(), 1u);
    ASSERT_EQ (sent[0].size(), 2u);
    EXPECT_EQ (sent[0][0].id, 2);
    EXPECT_EQ (sent[0][1].id, 4);

    // The cue number is trimmed and the reel text is read as an integer. Both members of the group
    // get the values, while index 2 keeps its own cue name.
    saveEditCue ({ { "cueName", "Chase" }, { "cueNumber", " 2M1 " }, { "reelNumber", "2" } });
    for (const auto index : { 1, 3 })
    {
        EXPECT_EQ (segment (index).cueName, "Chase");
        EXPECT_EQ (segment (index).cueNumber, "2M1");
        EXPECT_EQ (segment (index).reelNumber, 2);
    }
    EXPECT_EQ (segment (2).cueName, "Segment 3");

    // The third is a cue of its own: alone highlighted, sent and edited.
    test::clickThroughPeer (row (2), { 40, 20 });
    settle();
    ASSERT_EQ (state.getSelectedIndex(), 2);
    for (const auto [index, highlighted] : { std::pair { 0, false }, { 1, false }, { 2, true }, { 3, false } })
        EXPECT_EQ (row (index).isHighlighted(), highlighted) << index;

    list->getSendToProjectButton().onClick();
    ASSERT_EQ (sent.size(), 2u);
    ASSERT_EQ (sent[1].size(), 1u);
    EXPECT_EQ (sent[1][0].id, 3);

    // Only the name is typed, and only the lone segment changes, leaving the earlier group's names
    // in place.
    saveEditCue ({ { "cueName", "Sting" } });
    EXPECT_EQ (segment (2).cueName, "Sting");
    EXPECT_EQ (segment (1).cueName, "Chase");
    EXPECT_EQ (segment (3).cueName, "Chase");

    // Without a handler Send To Project does nothing.
    list->onSendToProject = nullptr;
    // With the handler cleared, the click adds nothing to sent.
    list->getSendToProjectButton().onClick();
    EXPECT_EQ (sent.size(), 2u);
}

TEST_F (SegmentListTest, TheChainToggleLinksItsSegmentAndLeavesTheSelection)
{
    list->getAddSegmentButton().onClick();
    list->getAddSegmentButton().onClick();
    settle();
    state.setSelectedIndex (0);
    pickPerfectFit();
    showOnDesktop();

    auto& toggle = row (2).getChainToggle();
    EXPECT_FALSE (toggle.isLinked());
    EXPECT_EQ (toggle.getTooltip(), "Single-segment cue");

    // A click at the toggle's centre reaches the toggle and not the card beneath it.
    test::clickThroughPeer (toggle, toggle.getLocalBounds().getCentre());
    settle();

    EXPECT_TRUE (segment (2).isChained);
    // The selection and the first segment's pick both survive linking another segment.
    EXPECT_EQ (state.getSelectedIndex(), 0);
    EXPECT_EQ (list->getListBox().getSelectedRow(), 0);
    EXPECT_TRUE (row (2).getChainToggle().isLinked());
    EXPECT_EQ (row (2).getChainToggle().getTooltip(), "Linked cue group segment");
    EXPECT_TRUE (segment (0).selectedPerfectFitOption.has_value());

    // The card's own click would have selected it; the toggle's did not.
    EXPECT_FALSE (row (2).isHighlighted());
}

TEST_F (SegmentListTest, TheTimelineTotalAsTimecodeAndSeconds)
{
    // Twelve frames here count as half a second, which gives the 12.500 s total.
    state.updateSelectedSegment ([] (SegmentData& s) { s.endTimecode = "00:00:12:12"; });
    settle();

    EXPECT_EQ (list->getTotalTimecodeLabel().getText(), "00:00:12:12");
    EXPECT_EQ (list->getTotalSecondsLabel().getText(), "12.500 s");
}

TEST_F (SegmentListTest, EditCueFormStartsFromTheSelectedSegment)
{
    state.updateSelectedSegment ([] (SegmentData& s) {
        // The cue name is blank, so the form's Cue Name field falls back to the segment name
        // "Intro".
        s.cueName = "  ";
        s.name = "Intro";
        s.cueNumber = "1M1";
        s.reelNumber = 3;
        s.hasReelNumber = true;
    });
    settle();

    list->getEditCueButton().onClick();
    const auto* form = services.last (Kind::form);
    ASSERT_NE (form, nullptr);
    EXPECT_EQ (form->title, "Edit Cue");
    EXPECT_EQ (form->text, "Cue metadata for the selected calculator segment.");
    EXPECT_EQ (form->icon, juce::MessageBoxIconType::NoIcon);
    // The form is owned by the list, which is what the test after the list is reset relies on.
    EXPECT_EQ (form->owner, &*list);

    ASSERT_EQ (form->fields.size(), 3u);
    const std::tuple<const char*, const char*, const char*> fields[] = {
        { "cueName", "Cue Name", "Intro" }, { "cueNumber", "Cue Number", "1M1" }, { "reelNumber", "Reel", "3" }
    };
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ (form->fields[i].name, std::get<0> (fields[i]));
        EXPECT_EQ (form->fields[i].label, std::get<1> (fields[i]));
        EXPECT_EQ (form->fields[i].text, std::get<2> (fields[i]));
    }

    EXPECT_EQ (form->buttonTexts(), juce::StringArray ({ "Cancel", "Save" }));
    // Cancel returns 0 and Save returns 1, the values passed to answerForm in these tests.
    EXPECT_EQ (form->findButton ("Cancel")->result, 0);
    EXPECT_EQ (form->findButton ("Cancel")->shortcut, juce::KeyPress (juce::KeyPress::escapeKey));
    EXPECT_EQ (form->findButton ("Save")->result, 1);
    EXPECT_EQ (form->findButton ("Save")->shortcut, juce::KeyPress (juce::KeyPress::returnKey));

    // Cancel, even after typing, changes nothing.
    services.answerForm (0, { { "cueName", "Other" } });
    // After Cancel, even the blank cue name is left as it was rather than trimmed or filled.
    settle();
    EXPECT_EQ (segment (0).cueName, "  ");

    // Without a reel the field starts empty.
    state.updateSelectedSegment ([] (SegmentData& s) { s.hasReelNumber = false; });
    // hasReelNumber is cleared while reelNumber stays 3, and the field still starts empty.
    list->getEditCueButton().onClick();
    EXPECT_EQ (services.last (Kind::form)->fields[2].text, "");
    // Closes the pending form so that no answer is left over.
    services.answerForm (0);
}

TEST_F (SegmentListTest, EditCueRefusesABlankNameAndAReelBelowOne)
{
    pickPerfectFit();
    // A copy, so that a refused save can be compared with the untouched segment.
    const auto before = segment (0);

    const struct
    {
        const char* name;
        const char* reel;
        const char* title;
        const char* message;
    } refused[] = {
        { "   ", "2", "Cue Name", "Cue name cannot be empty." },
        { "Chase", "0", "Reel Number", "Reel number must be a positive number." },
        { "Chase", "-2", "Reel Number", "Reel number must be a positive number." },
        { "Chase", "abc", "Reel Number", "Reel number must be a positive number." },
    };

    for (const auto& c : refused)
    {
        // Save is pressed, but validation stops it and shows a warning instead.
        saveEditCue ({ { "cueName", c.name }, { "reelNumber", c.reel } });
        const auto* box = services.last (Kind::messageBox);
        ASSERT_NE (box, nullptr) << c.reel;
        EXPECT_EQ (box->title, c.title) << c.reel;
        EXPECT_EQ (box->text, c.message) << c.reel;
        EXPECT_EQ (box->icon, juce::MessageBoxIconType::WarningIcon);
        EXPECT_EQ (segment (0).cueName, before.cueName) << c.reel;
        // Clears the record so that the next case's last() and the later count() see only new
        // calls.
        services.calls.clear();
    }

    // Saved: the picks stay, and the drag with them.
    const struct
    {
        const char* reel;
        bool hasReel;
        std::int32_t stored;
    } saved[] = {
        { " 4b ", true, 4 },
        // Past the integer range the check and the state read the same
        // saturated number; a wrapping read would refuse "4294967296" as 0.
        { "99999999999", true, std::numeric_limits<std::int32_t>::max() },
        { "4294967296", true, std::numeric_limits<std::int32_t>::max() },
        { "", false, std::numeric_limits<std::int32_t>::max() }, // empty: no reel, the number kept
    };

    for (const auto& c : saved)
    {
        // No calls are cleared between these cases, so a count of zero means no warning at any
        // point in the loop.
        saveEditCue ({ { "cueName", " Chase " }, { "cueNumber", "3M2" }, { "reelNumber", c.reel } });
        EXPECT_EQ (services.count (Kind::messageBox), 0) << c.reel;
        EXPECT_EQ (segment (0).cueName, "Chase") << c.reel;
        EXPECT_EQ (segment (0).cueNumber, "3M2") << c.reel;
        EXPECT_EQ (segment (0).hasReelNumber, c.hasReel) << c.reel;
        EXPECT_EQ (segment (0).reelNumber, c.stored) << c.reel;
        EXPECT_TRUE (segment (0).selectedPerfectFitOption.has_value()) << c.reel;
    }
    // Saving cue metadata keeps the pick, unlike the tempo change in the first test.
    EXPECT_TRUE (list->getDragToDawButton().isEnabled());
}

TEST_F (SegmentListTest, AnEditCueAnswerAfterTheListIsGoneChangesNothing)
{
    list->getEditCueButton().onClick();
    // The list is destroyed while its form is still waiting for an answer.
    list.reset();

    // The late Save must not touch the state, so the default cue name stays.
    services.answerForm (1, { { "cueName", "Late" } });
    settle();
    EXPECT_EQ (state.getSegments()[0].cueName, "Segment 1");
}
} // namespace
} // namespace vellumar
