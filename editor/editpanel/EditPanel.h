#pragma once

#include "editor/kit/KeyButton.h"
#include "editor/kit/OptionRow.h"
#include "editor/kit/PhaseSwitch.h"
#include "editor/kit/TogButton.h"
#include "processor/ValueText.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>

class QUORINZQVQ5Plugin;

// The lower part of the editor, shown while EDIT is on: the heading with the navigation keys, OPEN
// ALL / CLOSE ALL, the unit choices and the "analog" switch, and five collapsible sections in a
// scrolling list. It keeps the open sections and the unit choices in the plug-in state.
class EditPanel : public juce::Component, public juce::Timer, public juce::AudioProcessorParameter::Listener
{
public:
    class Section;
    class Body;

    explicit EditPanel(QUORINZQVQ5Plugin& processor);
    ~EditPanel() override;

    void paint(juce::Graphics& g) override;
    void paintOverChildren(juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;
    // Any thread: only marks the panel for the next tick.
    void parameterValueChanged(int parameterIndex, float newValue) override;
    void parameterGestureChanged(int parameterIndex, bool gestureIsStarting) override;

    bool isSectionOpen(const juce::String& id) const;
    void setSectionOpen(const juce::String& id, bool open);
    void goToSection(int index);
    void openAllSections();
    void closeAllSections();
    void applyUnitChange();
    void layoutSections();
    void scrollToSection(int index);
    void saveUiState();
    void updateDisplayModes();
    void rebuildAllBodies();
    // The heading's second line: "P" + the FACTORY slot + " · parameters".
    juce::String presetLine();

    // This editor's display class of "rev_algorithm": the reverb-time and size texts of this
    // panel follow it, so two editors never mix their texts.
    ReverbTimeClass getDisplayClass() const { return displayClass; }
    juce::String reverbTimeText(double index) const;
    juce::String sizeText(double value) const;

    QUORINZQVQ5Plugin& processor;
    juce::AudioProcessorValueTreeState& parameters;
    juce::StringArray openSections;
    std::atomic<bool> dirty{ false };
    float lastTempo = 0.0f;
    int lastCompileResult = 0;
    ReverbTimeClass displayClass = ReverbTimeClass::Other;
    juce::Viewport viewport;
    juce::Component content;
    juce::OwnedArray<Section> sections;
    juce::OwnedArray<q5ui::KeyButton> navKeys;
    q5ui::TogButton openAllButton{ "OPEN ALL" };
    q5ui::TogButton closeAllButton{ "CLOSE ALL" };
    std::unique_ptr<q5ui::OptionRow> timeRow;
    std::unique_ptr<q5ui::OptionRow> levelRow;
    std::unique_ptr<q5ui::OptionRow> qRow;
    std::unique_ptr<q5ui::PhaseSwitch> analogSwitch;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(EditPanel)
};
