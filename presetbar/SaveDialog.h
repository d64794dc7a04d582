#pragma once

#include "PresetManager.h"
#include "presetbar/BarButton.h"
#include "presetbar/Field.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace quorin::bar
{
// The bar's popup that stores the current sound as a user preset file. An existing file is
// never replaced at the first Save: that one only asks, and a second Save overwrites.
class SaveDialog : public juce::Component
{
public:
    SaveDialog(Fonts& fonts, PresetManager& manager);

    std::function<void()> onClose;

private:
    Fonts* fonts;
    PresetManager* manager;

public:
    Field nameField;
    BarButton cancelButton;
    BarButton saveButton;
    // One of the categories, or empty for none.
    juce::String chosenCategory;
    // An error or the overwrite question, drawn under the type grid.
    juce::String message;
    bool confirmPending = false;
    juce::Colour accent{ 0xff8fa9e0 };

    void open(const juce::String& name, const juce::String& category);
    void commit();

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseUp(const juce::MouseEvent& e) override;

    // The cell of category i in the type grid.
    juce::Rectangle<int> cellBounds(int i) const;
    juce::Rectangle<int> messageBounds() const;

private:
    void setSaveText(const juce::String& text);

    // The name the overwrite question was asked about. The field reports edits through a posted
    // message, so a Save can come before the notice that withdraws the question: only this name
    // may then be overwritten.
    juce::String questionName;
};
} // namespace quorin::bar
