#pragma once

#include "PluginProcessor.h"
#include "editor/kit/KeyButton.h"
#include "editor/kit/KnobSlider.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>

// The strip under the preset bar drawn like the unit's front: Input, Dry and Effect knobs, the
// input meter, the preset display and the EDIT, BYPASS and preset keys. 1440 x 128 design units.
class FrontPanel : public juce::Component, public juce::Timer, private juce::AsyncUpdater
{
public:
    // The two-row dot-matrix preset display; FrontPanel::updatePresetDisplay sets its texts.
    class Lcd : public juce::Component
    {
    public:
        void paint(juce::Graphics& g) override;

        juce::String line1, line2, line3;
    };

    FrontPanel(QUORINZQVQ5Plugin& processor, std::function<void()> onEdit);
    ~FrontPanel() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;

    void stepPreset(int delta);
    void updatePresetDisplay();

    // The painted face, meter glass and display frame, drawn where a skin image is missing; the
    // skin tool renders the embedded images from them.
    static void paintPanelFace(juce::Graphics& g, int width, int height);
    static void paintMeterGlass(juce::Graphics& g);
    static void paintLcdFrame(juce::Graphics& g);

    static q5ui::KnobStyle knobStyle(int column);
    static juce::Rectangle<int> knobBounds(int column);
    static juce::Rectangle<int> keyBounds(int key);
    static const juce::Rectangle<int> lcdBounds;
    static const juce::Rectangle<int> meterArea;

    QUORINZQVQ5Plugin& processor;
    juce::AudioProcessorValueTreeState& parameters;
    std::function<void()> onEdit;
    q5ui::KnobSlider inputKnob, dryKnob, effectKnob;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> inputAttachment, dryAttachment,
        effectAttachment;
    q5ui::KeyButton editKey{ "EDIT", {} }, bypassKey{ "BYPASS", {} }, prevKey{ {}, {} }, nextKey{ {}, {} };
    Lcd lcd;
    std::unique_ptr<juce::ParameterAttachment> presetIndexAttachment;
    std::unique_ptr<juce::ParameterAttachment> algorithmAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> bypassAttachment;
    float meterDb[2]{ -100.0f, -100.0f };
    juce::String lastPresetKey;

private:
    void handleAsyncUpdate() override;
    void paintMeter(juce::Graphics& g) const;
    std::unique_ptr<juce::ParameterAttachment> attachDisplay(const juce::String& id);
    int plainInt(const juce::String& id) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FrontPanel)
};
