/*
 * Builds the front strip and keeps it in step with the plug-in: attachments tie the knobs and the
 * bypass key to parameters, while the display follows two paths that both end in
 * updatePresetDisplay. One is a message queued when a watched parameter changes, the other a timer
 * that compares the preset's name and index. Preset data is read under the preset library's lock
 * and copied into the Lcd child, which paints without it. The static geometry functions give
 * layout and painting the same rectangles.
 */
#include "editor/frontpanel/FrontPanel.h"

#include "editor/frontpanel/LcdText.h"
#include "editor/frontpanel/MeterBallistics.h"
#include "editor/frontpanel/PresetSlots.h"

namespace
{
// The painted labels repeat this start, step and width as literals in FrontPanelPainting.cpp, so a
// change here must be made there too.
constexpr int knobColumnX = 167;
constexpr int knobColumnStep = 107;
constexpr int knobColumnWidth = 88;
} // namespace

q5ui::KnobStyle FrontPanel::knobStyle(int column)
{
    q5ui::KnobStyle style;
    style.radius = 27.0f;
    style.useSkin = true;
    style.inputKnob = column == 0;
    style.tickColour = juce::Colour(0xffe9e6df);
    return style;
}

const juce::Rectangle<int> FrontPanel::lcdBounds{ 642, 37, 558, 55 };
const juce::Rectangle<int> FrontPanel::meterArea{ 474, 10, 161, 108 };

// The square holds the radius plus a margin and is centred in its column. With radius 27 and the
// skin margin of 12 the side is 78, so column 1 starts at 167 + 107 + 5 = 279.
juce::Rectangle<int> FrontPanel::knobBounds(int column)
{
    const auto style = knobStyle(column);
    const int side = (int)(2.0f * (style.radius + (style.useSkin ? 12.0f : 10.0f)));
    const int x = (int)((float)(knobColumnX + knobColumnStep * column) + (float)(knobColumnWidth - side) / 2.0f);
    return { x, 36, side, side };
}

// Keys fill two columns row by row: key 3 is column 1 of row 1, which gives x 1313 and y 67.
juce::Rectangle<int> FrontPanel::keyBounds(int key) { return { 1234 + 79 * (key % 2), 17 + 50 * (key / 2), 76, 46 }; }

FrontPanel::FrontPanel(QUORINZQVQ5Plugin& p, std::function<void()> editCallback)
    : processor(p), parameters(p.parameters), onEdit(std::move(editCallback))
{
    q5ui::KnobSlider* knobs[]{ &inputKnob, &dryKnob, &effectKnob };
    const char* titles[]{ "Input", "Dry", "Effect" };
    for (int i = 0; i < 3; ++i)
    {
        auto& knob = *knobs[i];
        knob.style = knobStyle(i);
        knob.setSliderStyle(juce::Slider::RotaryHorizontalVerticalDrag);
        knob.setTextBoxStyle(juce::Slider::NoTextBox, true, 0, 0);
        // Angles run clockwise from the top, so this is a 270 degree sweep from lower left to
        // lower right, stopping at both ends.
        knob.setRotaryParameters(juce::MathConstants<float>::pi * 1.25f, juce::MathConstants<float>::pi * 2.75f, true);
        knob.setDoubleClickReturnValue(true, 100.0);
        knob.setTitle(titles[i]);
        addAndMakeVisible(knob);
    }
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    inputAttachment = std::make_unique<SliderAttachment>(parameters, "inputGain", inputKnob);
    dryAttachment = std::make_unique<SliderAttachment>(parameters, "dryLevel", dryKnob);
    effectAttachment = std::make_unique<SliderAttachment>(parameters, "effectLevel", effectKnob);

    for (auto* key : { &editKey, &bypassKey, &prevKey, &nextKey })
    {
        key->useSkin = true;
        addAndMakeVisible(*key);
    }
    bypassKey.ledColour = juce::Colour(0xffe0685a);
    editKey.ledState = 0;
    editKey.onClick = [this]
    {
        if (onEdit)
            onEdit();
    };

    bypassKey.setClickingTogglesState(true);
    bypassKey.ledState = 0;
    // Set before the attachment exists, because the attachment sends the parameter's initial value
    // at once and the LED must follow it. The callback also runs on hover and press, so it reads
    // the toggle state afresh.
    bypassKey.onStateChange = [this] { bypassKey.ledState = bypassKey.getToggleState() ? 1 : 0; };
    if (parameters.getParameter("bypass") != nullptr)
        bypassAttachment =
            std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment>(parameters, "bypass", bypassKey);

    prevKey.icon = juce::Drawable::parseSVGPath("M1 12 L9 5 L10.35 10.9 L23 10.9 L23 13.1 L10.35 13.1 L9 19 Z");
    nextKey.icon = juce::Drawable::parseSVGPath("M23 12 L15 5 L13.65 10.9 L1 10.9 L1 13.1 L13.65 13.1 L15 19 Z");
    prevKey.setTitle("Previous preset");
    nextKey.setTitle("Next preset");
    prevKey.onClick = [this] { stepPreset(-1); };
    nextKey.onClick = [this] { stepPreset(1); };

    lcd.setTitle("Display del preset");
    addAndMakeVisible(lcd);

    presetIndexAttachment = attachDisplay("presetIndex");
    algorithmAttachment = attachDisplay("rev_algorithm");
    // A ParameterAttachment does not report its initial value unless asked, so the first texts are
    // fetched here.
    updatePresetDisplay();

    setSize(1440, 128);
    startTimer(33);
}

FrontPanel::~FrontPanel()
{
    // The timer and a queued update both use members, so both are stopped before those are
    // destroyed.
    stopTimer();
    cancelPendingUpdate();
}

std::unique_ptr<juce::ParameterAttachment> FrontPanel::attachDisplay(const juce::String& id)
{
    // An unknown id gives a null attachment, which stepPreset checks for before use.
    auto* parameter = parameters.getParameter(id);
    if (parameter == nullptr)
        return {};
    // JUCE calls an attachment while it holds the parameter's listener lock, and a host's state
    // restore holds the preset library's lock while it sets parameters: taking the library's lock
    // here would order the two locks the other way round. The display follows a message later.
    return std::make_unique<juce::ParameterAttachment>(*parameter, [this](float) { triggerAsyncUpdate(); });
}

void FrontPanel::handleAsyncUpdate() { updatePresetDisplay(); }

// From the parameter itself: its attachments hear of a change before the tree's own value moves.
int FrontPanel::plainInt(const juce::String& id) const
{
    // The stored value is normalised to 0..1, so it is mapped back to the parameter's own range
    // before rounding. A missing parameter reads as 0.
    const auto* parameter = parameters.getParameter(id);
    return parameter != nullptr ? juce::roundToInt(parameter->convertFrom0to1(parameter->getValue())) : 0;
}

void FrontPanel::resized()
{
    q5ui::KnobSlider* knobs[]{ &inputKnob, &dryKnob, &effectKnob };
    for (int i = 0; i < 3; ++i)
        knobs[i]->setBounds(knobBounds(i));
    lcd.setBounds(lcdBounds);
    q5ui::KeyButton* keys[]{ &editKey, &bypassKey, &prevKey, &nextKey };
    for (int k = 0; k < 4; ++k)
        keys[k]->setBounds(keyBounds(k));
}

void FrontPanel::timerCallback()
{
    juce::String presetKey;
    {
        const auto& presets = *processor.presetManager;
        const juce::ScopedLock lock(presets.lock);
        // Catches a change of name or index that moves no watched parameter. The lock is released
        // before the comparison, and updatePresetDisplay takes it again.
        presetKey = presets.currentName + "|" + juce::String(presets.currentIndex);
    }
    if (presetKey != lastPresetKey)
        updatePresetDisplay();

    bool moved = false;
    for (int c = 0; c < 2; ++c)
    {
        // The exchange fetches the peak gathered since the last tick and clears it, so each tick
        // starts a new measurement.
        const float shown = meterBallistics(meterDb[c], meterPeakDb(processor.inputPeak[c].exchange(0.0f)));
        moved = moved || std::abs(shown - meterDb[c]) > 0.01f;
        meterDb[c] = shown;
    }
    if (moved)
        repaint(meterArea);
}

void FrontPanel::stepPreset(int delta)
{
    {
        auto& presets = *processor.presetManager;
        const juce::ScopedLock lock(presets.lock);
        // With a current index and a bank filter other than 0, the step stays in the library.
        // Otherwise, or when no target is found or loading fails, control falls through to the
        // "presetIndex" parameter below.
        if (presets.currentIndex >= 0 && presets.bankFilter != 0)
        {
            const int index = presets.step(delta);
            if (index >= 0 && presets.load(index))
            {
                // This takes the lock a second time on the same thread, which works because a
                // CriticalSection is re-entrant.
                updatePresetDisplay();
                return;
            }
        }
    }
    // Outside the lock: the change of "presetIndex" loads asynchronously, taking it there.
    if (presetIndexAttachment != nullptr)
        presetIndexAttachment->setValueAsCompleteGesture((float)factoryStepTarget(plainInt("presetIndex"), delta));
}

void FrontPanel::updatePresetDisplay()
{
    FrontPanelDisplayTexts texts;
    {
        const auto& presets = *processor.presetManager;
        const juce::ScopedLock lock(presets.lock);
        texts = frontPanelDisplayTexts(plainInt("presetIndex"), plainInt("rev_algorithm"), presets.currentIndex,
                                       presets.bankFilter, presets.currentName);
        // Taken under the same lock as the texts, so the timer compares against exactly the state
        // that is on display.
        lastPresetKey = presets.currentName + "|" + juce::String(presets.currentIndex);
    }
    lcd.line1 = texts.line1;
    lcd.line2 = texts.line2;
    lcd.line3 = texts.line3;
    lcd.setTitle(texts.title);
    lcd.repaint();
}
