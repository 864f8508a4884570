#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace vellumar
{
// Where everything on the guide's Workflows page goes, for a page drawn in the
// given panel rectangle. Buttons that are not shown are empty.
struct GuideWorkflowPageLayout
{
    juce::Rectangle<int> closeButton;
    juce::Rectangle<int> previousButton; // only after the first workflow
    juce::Rectangle<int> nextButton;     // only before the last workflow

    // The centred text column above the steps.
    juce::Rectangle<int> counterRow;
    juce::Rectangle<int> titleRow;
    juce::Rectangle<int> subtitleRow;
    juce::Rectangle<int> estimatedTimeRow;

    // The scrolling step column; empty for a workflow without steps.
    juce::Rectangle<int> stepsViewport;
    int stepWidth = 0;
    int resultWidth = 0;
    int contentHeight = 0;
    int maxScroll = 0;
    int scrollOffset = 0; // the requested offset, clamped to 0..maxScroll
    int topMargin = 0;
    std::vector<juce::Rectangle<int>> stepBoxes;
    juce::Rectangle<int> resultBox;

    // 3 px wide; empty when the column fits.
    juce::Rectangle<int> scrollTrack;
    juce::Rectangle<int> scrollThumb;
};

GuideWorkflowPageLayout layoutGuideWorkflowPage (juce::Rectangle<int> panel,
                                                 int workflowIndex,
                                                 int workflowCount,
                                                 int stepCount,
                                                 int scrollOffset);

// Previous and Next wrap around the catalogue; an empty catalogue keeps the index.
int wrapGuideWorkflowIndex (int index, int count, int delta);

// The index kept inside the catalogue (0 for an empty one).
int clampGuideWorkflowIndex (int index, int count);

// The step column's scroll after a wheel movement: 160 px per notch of the wheel.
int scrollGuideSteps (int scrollOffset, int maxScroll, float wheelDeltaY);
} // namespace vellumar
