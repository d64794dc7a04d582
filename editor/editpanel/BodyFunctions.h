#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace q5ui
{
struct KnobStyle;
class PhaseSwitch;
}

// Functions shared by the section bodies and their plots. A parameter id the tree does not have
// reads as 0 and as off.

using TextFunction = std::function<juce::String(double)>;

float parameterValue(juce::AudioProcessorValueTreeState& parameters, const juce::String& id);
int parameterIndex(juce::AudioProcessorValueTreeState& parameters, const juce::String& id); // halves to even
bool parameterIsOn(juce::AudioProcessorValueTreeState& parameters, const juce::String& id);

// The entry at the value rounded (halves to even), clamped to the list; "" for an empty list.
TextFunction choiceListText(juce::StringArray texts);

juce::String summarySeparator(); // no-break space, middle dot, no-break space, space
juce::String rangeDash();        // en dash

q5ui::KnobStyle bodyKnobStyle(float radius);
std::unique_ptr<q5ui::PhaseSwitch> makePhaseSwitch(juce::AudioProcessorValueTreeState& parameters,
                                                   const juce::String& id);

// The plot panel: a dark rounded frame 7 units around the area and the LCD screen inside it.
void drawPlotFrame(juce::Graphics& g, juce::Rectangle<float> area);
void drawPlotText(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
                  juce::Justification justification, float height);

// The chevron of a section header (small: of an advanced header), pointing right when closed and
// down when open, moved by offset.
void drawChevron(juce::Graphics& g, bool open, juce::Point<float> offset, bool small);
