#include "app/MainWindow.h"
#include "app/Settings.h"
#include "support/FakeUiServices.h"
#include "support/TemporaryFolder.h"
#include "support/X11Errors.h"
#include "theme/EmbeddedFonts.h"
#include "theme/TextWidth.h"
#include "ui/calculator/CalculatorInfoButton.h"
#include "ui/calculator/MainComponent.h"
#include "ui/calculator/ModeSelectorComponent.h"
#include "ui/calculator/SegmentInfoButton.h"
#include "ui/project/ProjectInfoBadgeButton.h"
#include "ui/project/ProjectModeComponent.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace vellumar
{
namespace
{
// The whole window at every size it can take, on both screens: no visible
// control lies on another, and every caption is drawn whole, measured with
// the fonts the looks choose for it.
class WindowLayoutSweepTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::ignoreX11Errors();
        settings.emplace (root.getChildFile ("Vellumar.settings"));
        main = std::make_unique<MainComponent> (services);
    }

    void TearDown() override
    {
        main.reset();
        settings.reset();
    }

    struct Control
    {
        const juce::Component* component;
        juce::Rectangle<int> bounds; // in the main component
    };

    // Screens and panels are walked into; everything else is one control.
    static bool isContainer (const juce::Component& c)
    {
        return dynamic_cast<const MainComponent*> (&c) != nullptr || dynamic_cast<const ProjectModeComponent*> (&c) != nullptr
            || dynamic_cast<const SegmentListComponent*> (&c) != nullptr
            || dynamic_cast<const ModeSelectorComponent*> (&c) != nullptr;
    }

    void collect (const juce::Component& parent, std::vector<Control>& controls) const
    {
        for (auto* child : parent.getChildren())
        {
            // Visible inside the window (the window itself is not on the desktop).
            if (! child->isVisible() || child->getWidth() <= 0 || child->getHeight() <= 0
                || child == &main->getGuideOverlay() || child == &main->getSaveToast())
                continue;

            if (isContainer (*child))
                collect (*child, controls);
            else
                controls.push_back ({ child, main->getLocalArea (child->getParentComponent(), child->getBounds()) });
        }
    }

    // A badge laid on its button's corner and the arrows inside their field
    // belong to that control.
    bool isDesignedOverlay (const juce::Component* a, const juce::Component* b)
    {
        auto& project = main->getProjectScreen();
        auto& list = main->getSegmentList();
        const std::pair<const juce::Component*, const juce::Component*> pairs[] = {
            { &main->getInputModeInfoButton(), &main->getTapTempoModeButton() },
            { &project.getInfoBadge(), &project.getDragToDawButton() },
            { &list.getDragInfoButton(), &list.getDragToDawButton() },
        };

        for (const auto& [x, y] : pairs)
            if ((a == x && b == y) || (a == y && b == x))
                return true;

        // The results section's number lies under the results box, where its
        // place puts it (the others sit in the margins of painted cards).
        const auto isFifthNumber = [this] (const juce::Component* c) { return c == &main->getStepLabel (4); };
        if ((isFifthNumber (a) && b == &main->getResultViewport()) || (isFifthNumber (b) && a == &main->getResultViewport()))
            return true;

        // The tempo and bars arrows sit inside their fields, whichever they are.
        const auto isArrow = [] (const juce::Component* c) { return dynamic_cast<const juce::ArrowButton*> (c) != nullptr; };
        const auto isField = [this] (const juce::Component* c) {
            return c == &main->getTempoEditor() || c == &main->getBarsEditor();
        };
        return (isArrow (a) && isField (b)) || (isArrow (b) && isField (a));
    }

    float width (const juce::Font& font, const juce::String& text)
    {
        const auto key = font.toString() + "|" + juce::String (font.getExtraKerningFactor()) + "|" + text;
        if (auto found = widths.find (key); found != widths.end())
            return found->second;
        return widths[key] = theme::measureTextWidth (font, text);
    }

    // Whether the framework draws the text whole in that width: on one line,
    // narrowed down to its minimum horizontal scale if need be, or, with room
    // for more lines, broken between words into at most that many lines that
    // each fit so.
    bool fits (const juce::Font& font, const juce::String& text, int areaWidth, int lines)
    {
        const auto fitsLine = [&] (const juce::String& line) { return width (font, line) * minimumScale < (float) areaWidth; };

        if (fitsLine (text))
            return true;

        juce::StringArray words;
        words.addTokens (text, " ", {});
        juce::String line;
        int used = 1;

        for (const auto& word : words)
        {
            const auto candidate = line.isEmpty() ? word : line + " " + word;
            if (fitsLine (candidate))
            {
                line = candidate;
                continue;
            }

            if (line.isEmpty() || ! fitsLine (word))
                return false;

            line = word;
            ++used;
        }

        return used <= lines;
    }

    // The caption of a label or a text button that the framework does not
    // draw whole (it ends it with an ellipsis): a label's text inside its
    // border, on as many lines as its height holds; a button's text on one
    // line between the indents its look leaves at both ends.
    std::optional<juce::String> clippedCaption (const juce::Component& c)
    {
        if (auto* label = dynamic_cast<const juce::Label*> (&c))
        {
            auto& l = const_cast<juce::Label&> (*label);
            if (l.getText().isEmpty())
                return std::nullopt;

            const auto font = l.getLookAndFeel().getLabelFont (l);
            const auto area = l.getLookAndFeel().getLabelBorderSize (l).subtractedFrom (l.getLocalBounds());
            const auto lines = std::max (1, (int) ((float) area.getHeight() / font.getHeight()));
            if (fits (font, l.getText(), area.getWidth(), lines))
                return std::nullopt;
            return l.getText() + " (" + juce::String (width (font, l.getText()), 1) + " in " + juce::String (area.getWidth()) + ")";
        }

        auto* button = dynamic_cast<const juce::TextButton*> (&c);
        if (button == nullptr || button->getButtonText().isEmpty() || dynamic_cast<const CalculatorInfoButton*> (button) != nullptr
            || dynamic_cast<const SegmentInfoButton*> (button) != nullptr
            || dynamic_cast<const ProjectInfoBadgeButton*> (button) != nullptr)
            return std::nullopt;

        auto& b = const_cast<juce::TextButton&> (*button);
        const auto font = b.getLookAndFeel().getTextButtonFont (b, b.getHeight());
        const auto indent = std::min (juce::roundToInt (font.getHeight() * 0.6f), 2 + std::min (b.getWidth(), b.getHeight()) / 4);
        if (fits (font, b.getButtonText(), b.getWidth() - 2 * indent, 1))
            return std::nullopt;
        return b.getButtonText() + " (" + juce::String (width (font, b.getButtonText()), 1) + " in "
             + juce::String (b.getWidth() - 2 * indent) + ")";
    }

    // Every fault of the window at its current size, one per line.
    std::string faults()
    {
        std::vector<Control> controls;
        collect (*main, controls);
        std::ostringstream out;

        for (size_t i = 0; i < controls.size(); ++i)
        {
            const auto& a = controls[i];

            if (const auto clipped = clippedCaption (*a.component))
                out << "  \"" << *clipped << "\" is cut in " << a.bounds.toString() << "\n";

            for (size_t j = i + 1; j < controls.size(); ++j)
            {
                const auto& b = controls[j];
                if (a.bounds.intersects (b.bounds) && ! isDesignedOverlay (a.component, b.component))
                    out << "  " << describe (*a.component) << " " << a.bounds.toString() << " covers "
                        << describe (*b.component) << " " << b.bounds.toString() << "\n";
            }
        }

        return out.str();
    }

    static std::string describe (const juce::Component& c)
    {
        if (auto* label = dynamic_cast<const juce::Label*> (&c))
            return "label \"" + label->getText().toStdString() + "\"";
        if (auto* button = dynamic_cast<const juce::Button*> (&c))
            return "button \"" + button->getButtonText().toStdString() + "\"";
        return typeid (c).name();
    }

    // Sweeps the sizes and reports the first faulty sizes of each kind.
    void sweep (const std::vector<juce::Point<int>>& sizes, const std::string& screen)
    {
        int faultySizes = 0;
        for (const auto& size : sizes)
        {
            main->setSize (size.x, size.y);
            const auto found = faults();
            if (found.empty())
                continue;

            if (++faultySizes <= 3)
                ADD_FAILURE() << screen << " at " << size.x << " x " << size.y << ":\n" << found;
        }

        EXPECT_EQ (faultySizes, 0) << screen << ": faulty sizes";
    }

    // Widths in 3 px steps at the smallest, the usual and the tallest
    // height, and heights in 7 px steps at the narrowest and widest width.
    static std::vector<juce::Point<int>> windowSizes()
    {
        const MainWindowGeometry limits;
        std::vector<juce::Point<int>> sizes;

        for (const auto h : { limits.minimumHeight, 920, limits.maximumHeight })
        {
            for (int w = limits.minimumWidth; w < limits.maximumWidth; w += 3)
                sizes.push_back ({ w, h });
            sizes.push_back ({ limits.maximumWidth, h });
        }

        for (const auto w : { limits.minimumWidth, limits.maximumWidth })
            for (int h = limits.minimumHeight; h <= limits.maximumHeight; h += 7)
                sizes.push_back ({ w, h });

        return sizes;
    }

    theme::EmbeddedFonts fonts;
    test::TemporaryFolder root { "layout-sweep-test" };
    std::optional<ScopedSettingsFile> settings;
    test::FakeUiServices services;
    std::unique_ptr<MainComponent> main;
    std::map<juce::String, float> widths;
    // Labels and buttons leave the framework's default.
    const float minimumScale = juce::Font::getDefaultMinimumHorizontalScaleFactor();
};

TEST_F (WindowLayoutSweepTest, CalculatorControlsNeitherOverlapNorCutTheirCaptions)
{
    sweep (windowSizes(), "Calculator");

    // Tapping adds the header's MIDI row.
    main->enterTapTempoMode();
    main->refreshFromState();
    sweep (windowSizes(), "Calculator while tapping");
}

TEST_F (WindowLayoutSweepTest, ProjectControlsNeitherOverlapNorCutTheirCaptions)
{
    main->setAppMode (AppMode::project);
    sweep (windowSizes(), "Project");
}
} // namespace
} // namespace vellumar
