#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace vellumar
{
// Fixed heights of the main window's rows, in pixels.
struct LayoutMetrics
{
    int headerHeight = 116;
    int inputModeRowHeight = 30;
    int gap = 4;
    int timeInputsHeight = 86;
    int calculationModeHeight = 80;
    int musicalParametersHeight = 86;
    int bottomBarHeight = 54;
    int reserved = 6; // kept with the others; no row uses it
    int headerButtonOffset = 5;
    int captionHeight = 18;
    int fieldHeight = 38;
};

// What the header's layout needs measured first: the title's width in its
// font, and the size of the logo image (0 x 0 when it could not be decoded).
struct HeaderMeasures
{
    int titleWidth = 0;
    int logoImageWidth = 0;
    int logoImageHeight = 0;
};

// The logo is 190 px wide; its height follows the image's proportions, 12 px
// without an image.
int headerLogoHeight (int imageWidth, int imageHeight);

// The main component's geometry for a given size, in its own pixels. Rows
// shrink from the bottom when the height runs out; the results section takes
// every extra pixel.
struct MainLayout
{
    int width = 0;
    int height = 0;

    int headerHeight = 0;       // hh
    int headerInner = 0;        // hi
    int centreX = 0;            // cx
    int listWidth = 0;          // width of the segment list column
    int panelX = 0;             // left edge of the Calculator panel
    int panelWidth = 0;

    // Tops and heights of the Calculator panel's rows.
    int inputModeRowHeight = 0;
    int timeInputsTop = 0, timeInputsHeight = 0;
    int calculationModeTop = 0, calculationModeHeight = 0;
    int musicalParametersTop = 0, musicalParametersHeight = 0;
    int resultsTop = 0, resultsHeight = 0;
    int bottomBarTop = 0, bottomBarHeight = 0;

    // The header: the logo centred on the window, the title under it, and
    // the MIDI tap block between the title and the target duration.
    juce::Rectangle<int> headerLogo, titleLabel;
    juce::Rectangle<int> midiInCaption, midiLearnButton, midiInputCombo, midiTapStatusLabel;
    juce::Rectangle<int> calculatorModeButton, projectModeButton, guideButton;
    juce::Rectangle<int> targetDurationCaption, targetDurationLabel;
    juce::Rectangle<int> guideCaption, guideModeTabButton, guideWorkflowsTabButton;
    juce::Rectangle<int> projectScreen;

    // The numbers of the Calculator panel's five sections.
    std::array<juce::Rectangle<int>, 5> stepLabels;

    // Section 1, the input-mode row; the info button sits over the Tap Tempo
    // button's top-right corner.
    juce::Rectangle<int> inputModeCaption, timecodeModeButton, durationModeButton, tapTempoModeButton;
    juce::Rectangle<int> tapStatusLabel, tapSourcesLabel, inputModeInfoButton;

    // Section 2, four columns of caption over field.
    juce::Rectangle<int> startTimecodeCaption, startTimecodeEditor, endTimecodeCaption, endTimecodeEditor;
    juce::Rectangle<int> durationCaption, durationEditor, fpsCaption, fpsCombo;

    // Section 4, four columns: time signature, tempo, bars (which the hidden
    // transition controls share) and tolerance.
    juce::Rectangle<int> timeSignatureCaption, meterNumeratorEditor, meterDenominatorCombo;
    juce::Rectangle<int> tempoCaption, tempoInfoButton, tempoEditor, tempoUpButton, tempoDownButton;
    juce::Rectangle<int> barsCaption, barsEditor, barsUpButton, barsDownButton;
    juce::Rectangle<int> transitionCaption, transitionValueLabel, transitionSlider, transitionReverseButton;
    juce::Rectangle<int> toleranceCaption, toleranceInfoButton, toleranceSlider, toleranceHintLabel;

    // Section 3, the mode row right of its number, and section 5, the
    // viewport of the RESULTS box.
    juce::Rectangle<int> modeSelector, resultViewport;
    juce::Rectangle<int> segmentList;
    juce::Rectangle<int> clearAllButton, copyResultButton, exportCsvButton, musicalModeButton;
    juce::Rectangle<int> saveToast;

    // The sections the guide overlay numbers, ids 1 to 16 in order, in the
    // main component's coordinates (the overlay's own top lies lower).
    std::array<juce::Rectangle<int>, 16> calculatorGuideTargets;
};

MainLayout computeMainLayout (int width, int height, HeaderMeasures header = {});

// A rectangle of a child moved into the overlay's coordinates: shifted by the
// child's origin and up by the overlay's top.
juce::Rectangle<int> toOverlayBounds (int originX, int originY, int overlayTop, juce::Rectangle<int> bounds);
} // namespace vellumar
