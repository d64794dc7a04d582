#pragma once

#include "editor/kit/TogButton.h"

#include <functional>

namespace q5ui
{
// A row of equal toggles, one of them selected, bound to no parameter (the edit panel's unit
// choices). Clicking one selects it and tells onSelect; setSelected alone tells no one.
class OptionRow : public juce::Component
{
public:
    OptionRow(juce::StringArray texts, int selectedIndex, std::function<void(int)> selectCallback);

    void setSelected(int index);
    int getSelected() const { return selected; }

    void resized() override;

    juce::OwnedArray<TogButton> buttons;
    std::function<void(int)> onSelect;

private:
    int selected = -1;
};
}
