/*
 * Lays out one toggle per text and marks the selected one. The constructor and the clicks share
 * setSelected, but only a click goes on to onSelect.
 */
#include "editor/kit/OptionRow.h"

namespace q5ui
{
OptionRow::OptionRow(juce::StringArray texts, int selectedIndex, std::function<void(int)> selectCallback)
    : onSelect(std::move(selectCallback))
{
    for (int i = 0; i < texts.size(); ++i)
    {
        auto* button = buttons.add(new TogButton(texts[i]));
        button->onClick = [this, i]
        {
            setSelected(i);
            if (onSelect)
                onSelect(i);
        };
        addAndMakeVisible(button);
    }
    setSelected(selectedIndex);
}

void OptionRow::setSelected(int index)
{
    selected = index;
    for (int i = 0; i < buttons.size(); ++i)
    {
        // An index outside the row, such as -1, leaves the buttons unselected.
        buttons[i]->selected = i == index;
        buttons[i]->repaint();
    }
}

void OptionRow::resized()
{
    const int n = buttons.size();
    // The + 2 stands for the gap the last button lacks: width 100 with 3 buttons gives steps of
    // 34.
    const int step = (getWidth() + 2) / std::max(n, 1);
    for (int j = 0; j < n; ++j)
        buttons[j]->setBounds(j * step, 0, std::max(step - 2, 0), getHeight());
}
}
