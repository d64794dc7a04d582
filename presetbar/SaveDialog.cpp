/*
 * Lets the user type a preset name, pick at most one type and save. open() resets the state;
 * commit(), reached by the button, Return or the bar, either ends in onClose or leaves the dialog
 * open with a message. A save refused without an error text becomes an overwrite question:
 * confirmPending and questionName remember which name was asked about, and only another commit of
 * that name carries the permission to overwrite.
 */
#include "presetbar/SaveDialog.h"

namespace quorin::bar
{
namespace
{
const juce::Colour panelColour{ 0xff151517 };
const juce::Colour outlineColour{ 0xff34343a };
const juce::Colour cellColour{ 0xff1d1d20 };
const juce::Colour cellOutline{ 0xff2c2c31 };
const juce::Colour textColour{ 0xffcfccc5 };
const juce::Colour dimText{ 0xff8e8b86 };
const juce::Colour questionAmber{ 0xfff2c14e };

// Used so that Shift+Return, for example, does not save but goes on to the text editor.
bool isPlain(const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    return !mods.isShiftDown() && !mods.isCtrlDown() && !mods.isAltDown();
}
} // namespace

SaveDialog::SaveDialog(Fonts& f, PresetManager& m)
    : fonts(&f), manager(&m), nameField(f, "Preset name"), cancelButton(f, "Cancel", {}), saveButton(f, "Save", {})
{
    addAndMakeVisible(nameField);
    addAndMakeVisible(cancelButton);
    addAndMakeVisible(saveButton);

    nameField.onKey = [this](const juce::KeyPress& key)
    {
        if (!isPlain(key))
            return false;
        if (key.getKeyCode() == juce::KeyPress::returnKey)
        {
            commit();
            return true;
        }
        if (key.getKeyCode() == juce::KeyPress::escapeKey)
        {
            if (onClose)
                onClose();
            return true;
        }
        return false;
    };
    // Any edit of the name withdraws a pending overwrite question.
    nameField.onTextChange = [this]
    {
        confirmPending = false;
        message = {};
        setSaveText("Save");
        repaint();
    };
    cancelButton.onClick = [this]
    {
        if (onClose)
            onClose();
    };
    saveButton.onClick = [this] { commit(); };

    saveButton.active = true;
    saveButton.repaint();
}

void SaveDialog::setSaveText(const juce::String& text)
{
    saveButton.setText(text);
    saveButton.repaint();
}

void SaveDialog::open(const juce::String& name, const juce::String& category)
{
    // "Init" is the name after a reset to the init patch, not a name to save under.
    nameField.setText(name == "Init" ? juce::String() : name, false);
    nameField.moveCaretToEnd();
    chosenCategory = category;
    // The text was set without a change notification, so onTextChange did not run and the old
    // question has to be withdrawn here.
    confirmPending = false;
    message = {};
    setSaveText("Save");
    repaint();
    nameField.grabKeyboardFocus();
}

void SaveDialog::commit()
{
    const auto name = nameField.getText().trim();
    // A name that gives no legal file name is as good as none.
    if (manager->userPresetFile(name) == juce::File())
    {
        message = "Type a name first.";
        repaint();
        return;
    }

    juce::String error;
    bool saved = false;
    {
        // Released before onClose, which in the bar leads to a refresh() that takes the lock
        // itself.
        const juce::ScopedLock lock(manager->lock);
        // For an existing "Pad" the first commit passes false and brings up the question; the
        // second passes true. The name must match the one asked about, so consent for one file
        // cannot overwrite another.
        saved = manager->saveUserPreset(name, chosenCategory, confirmPending && name == questionName, error);
    }
    if (saved)
    {
        if (onClose)
            onClose();
        return;
    }
    if (error.isNotEmpty())
    {
        message = error;
        repaint();
        return;
    }

    // Neither saved nor an error: the file exists and needs the user's consent.
    confirmPending = true;
    questionName = name;
    message = "\"" + name + "\" exists. Save again to overwrite.";
    setSaveText("Overwrite");
    // The new button text can need more width, and resized() measures it again.
    resized();
    repaint();
}

// Three columns with margins of 12 and gaps of 8, together 40. At a width of 340, c is 100, and
// cell 4 (column 1, row 1) lies at x = 12 + 108 = 120, y = 98 + 32 = 130.
juce::Rectangle<int> SaveDialog::cellBounds(int i) const
{
    const int c = (getWidth() - 40) / 3;
    return { 12 + (i % 3) * (c + 8), 98 + (i / 3) * 32, c, 26 };
}

juce::Rectangle<int> SaveDialog::messageBounds() const
{
    // Adding 2 before dividing rounds up to full rows: 7 categories take 3 rows, so the message
    // starts at 196, 8 pixels below the last cell.
    return { 14, 32 * ((manager->config.categories.size() + 2) / 3) + 100, getWidth() - 28, 16 };
}

void SaveDialog::mouseUp(const juce::MouseEvent& e)
{
    if (e.mouseWasDraggedSinceMouseDown())
        return;
    const auto& categories = manager->config.categories;
    for (int i = 0; i < categories.size(); ++i)
        if (cellBounds(i).contains(e.x, e.y))
        {
            // The chosen type again leaves the preset without a type.
            chosenCategory = categories[i] == chosenCategory ? juce::String() : categories[i];
            repaint();
            return;
        }
}

void SaveDialog::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    nameField.setBounds(12, 32, w - 24, 28);
    const int s = juce::jmax(110, saveButton.idealWidth());
    const int a = cancelButton.idealWidth();
    // Placed before the cancel button, which takes its position from this one's left edge.
    saveButton.setBounds(w - s - 12, h - 42, s, 30);
    cancelButton.setBounds(saveButton.getX() - a - 8, h - 42, a, 30);
}

void SaveDialog::paint(juce::Graphics& g)
{
    const auto w = (float)getWidth();
    const auto h = (float)getHeight();
    g.setColour(panelColour);
    g.fillRoundedRectangle(0.0f, 0.0f, w, h, 8.0f);
    g.setColour(outlineColour);
    g.drawRoundedRectangle(0.5f, 0.5f, juce::jmax(0.0f, w - 1.0f), juce::jmax(0.0f, h - 1.0f), 8.0f, 1.0f);

    g.setFont(barFont(fonts->plexMonoSemiBold, 10.0f, 0.14f));
    g.setColour(dimText);
    g.drawText("SAVE PRESET", juce::Rectangle<float>(14.0f, 11.0f, 300.0f, 13.0f), juce::Justification::centredLeft,
               false);
    g.drawText("TYPE", juce::Rectangle<float>(14.0f, 80.0f, 300.0f, 13.0f), juce::Justification::centredLeft, false);

    g.setFont(barFont(fonts->archivoMedium, 12.0f, 0.0f));
    const auto& categories = manager->config.categories;
    for (int i = 0; i < categories.size(); ++i)
    {
        const auto cell = cellBounds(i).toFloat();
        // The half-pixel inset lets the outline, one pixel wide, fall on whole pixels; 25 plus
        // that pixel fills the cell's height of 26.
        const juce::Rectangle<float> r(cell.getX() + 0.5f, cell.getY() + 0.5f, juce::jmax(0.0f, cell.getWidth() - 1.0f),
                                       25.0f);
        const bool chosen = categories[i] == chosenCategory;
        g.setColour(cellColour);
        g.fillRoundedRectangle(r, 5.0f);
        g.setColour(chosen ? accent : cellOutline);
        g.drawRoundedRectangle(r, 5.0f, 1.0f);
        g.setColour(chosen ? accent : textColour);
        g.drawText(categories[i], r, juce::Justification::centred, true);
    }

    if (message.isNotEmpty())
    {
        g.setFont(barFont(fonts->plexMonoRegular, 11.0f, 0.0f));
        g.setColour(confirmPending ? questionAmber : dimText);
        g.drawText(message, messageBounds().toFloat(), juce::Justification::centredLeft, true);
    }
}
} // namespace quorin::bar
