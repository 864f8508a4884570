#include "ui/calculator/MainComponent.h"

namespace vellumar
{
MainComponent::MainComponent()
{
    setSize (1280, 860);
}

MainComponent::~MainComponent() = default;

void MainComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));
}

void MainComponent::resized()
{
}
} // namespace vellumar
