/*
 * Drives a SaveDialog over a preset manager with a temporary user folder and checks both what the
 * dialog shows and what lands on disk. Each case calls open() to prime name and type, then
 * commit(), which either writes the preset and calls onClose, or keeps the dialog open with a
 * message. When the name's file exists, confirmPending carries the question over to the next
 * commit(), and only that one overwrites. Edits reach the dialog as posted messages, so the
 * helpers deliver these before a case goes on.
 */
#include "BarTestSupport.h"
#include "LibraryFixture.h"
#include "presetbar/SaveDialog.h"

using quorin::bar::SaveDialog;

namespace
{
class SaveDialogTest : public LibraryTest
{
protected:
    std::shared_ptr<quorin::bar::Fonts> fonts = quorin::bar::sharedBarFonts();
    std::unique_ptr<PresetManager> m;
    // Declared after the fonts and the manager it is built from, so it is destroyed before them.
    std::unique_ptr<SaveDialog> dialog;
    // Runs up over a whole test and is not reset by open(); a finished save and Escape both add
    // one.
    int closes = 0;

    void SetUp() override
    {
        auto source = withHooks(builtIns());
        // Puts values[0] into each saved file, so a test that changes it between two saves can
        // tell an overwrite from an untouched file.
        source.appendState = [this](juce::XmlElement& e) { e.setAttribute("romTail", juce::String(values[0])); };
        m = makeManager(std::move(source));
        dialog = std::make_unique<SaveDialog>(*fonts, *m);
        dialog->onClose = [this] { ++closes; };
        dialog->setBounds(0, 0, 380, 264);
    }

    // Types into the name field as a user would, so that the field reports the edit.
    void type(const juce::String& text)
    {
        dialog->nameField.insertTextAtCaret(text);
        // TextEditor posts its change notice; until it is delivered, the dialog has not heard of
        // the edit.
        deliverMessages();
    }

    void replaceName(const juce::String& text)
    {
        dialog->nameField.setText(text, true);
        deliverMessages();
    }

    juce::File file(const juce::String& stem) const { return presetFile(stem + ".zqvq5preset"); }
    // Folders and files of any name are listed, so a stray leftover of a save fails the comparison
    // too. Sorted, as the order of a folder search is not fixed.
    juce::StringArray presetFiles() const
    {
        juce::StringArray names;
        for (const auto& f : folder.findChildFiles(juce::File::findFilesAndDirectories, false))
            names.add(f.getFileName());
        names.sort(false);
        return names;
    }

    // The button is given as "Save" or "Overwrite" and compared in capitals; closeCount is the
    // total since the test began.
    void expectState(const juce::String& message, bool pending, const juce::String& button, int closeCount)
    {
        EXPECT_EQ(dialog->message, message);
        EXPECT_EQ(dialog->confirmPending, pending);
        EXPECT_EQ(dialog->saveButton.text, button.toUpperCase());
        EXPECT_EQ(closes, closeCount);
    }
};

const juce::String question = "\"A\" exists. Save again to overwrite.";
} // namespace

TEST_F(SaveDialogTest, OpenPrimesNameAndType)
{
    dialog->open("Init", "");
    EXPECT_EQ(dialog->nameField.getText(), "");
    EXPECT_EQ(dialog->chosenCategory, "");
    expectState("", false, "Save", 0);

    // Planted by hand: the same dialog is opened again and again, and a question must not outlive
    // its opening.
    dialog->message = "left over";
    dialog->confirmPending = true;
    dialog->open("Bright", "Hall");
    EXPECT_EQ(dialog->nameField.getText(), "Bright");
    // Caret behind the last letter and nothing selected, so typing adds to the name; type() relies
    // on this.
    EXPECT_EQ(dialog->nameField.getCaretPosition(), 6);
    EXPECT_TRUE(dialog->nameField.getHighlightedRegion().isEmpty());
    EXPECT_EQ(dialog->chosenCategory, "Hall");
    expectState("", false, "Save", 0);
}

TEST_F(SaveDialogTest, BlankNamesWriteNothing)
{
    // The last four are not blank but leave no usable file name, and get the same answer as an
    // empty one.
    for (const char* name : { "", "   ", "???", " / ", "..", "@#" })
    {
        dialog->open(name, "Hall");
        dialog->commit();
        expectState("Type a name first.", false, "Save", 0);
    }
    EXPECT_FALSE(folder.exists());
}

TEST_F(SaveDialogTest, AnExistingNameAsksFirstAndOverwritesOnTheSecondSave)
{
    dialog->open("A", "Hall");
    dialog->commit();
    expectState("", false, "Save", 1);
    ASSERT_TRUE(file("A").existsAsFile());
    EXPECT_EQ(m->currentName, "A");
    const auto before = readBytes(file("A"));

    // The same name again: a question, and the file stays as it was.
    values[0] = 0.75f;
    dialog->open(" A ", "Hall");
    dialog->commit();
    expectState(question, true, "Overwrite", 1);
    EXPECT_EQ(readBytes(file("A")), before);

    // A type change keeps the question; the second Save overwrites with that type.
    clickAt(*dialog, 12 + 113 + 8 + 5, 98 + 5);
    // Cells are 113 wide with gaps of 8, so the second column starts at 12 + 113 + 8 = 133 and the
    // click at 138 is inside it.
    EXPECT_EQ(dialog->chosenCategory, "Room");
    EXPECT_TRUE(dialog->confirmPending);
    dialog->commit();
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(readBytes(file("A")).contains("category=\"Room\""));
    EXPECT_TRUE(readBytes(file("A")).contains("romTail=\"0.75\""));
    EXPECT_EQ(presetFiles(), juce::StringArray({ "A.zqvq5preset" }));
}

TEST_F(SaveDialogTest, NamesThatShareAFileMeetTheQuestion)
{
    // The slash is dropped from the file name, so the later "AB" meets this file although no
    // preset has that name.
    dialog->open("A/B", "");
    dialog->commit();
    ASSERT_TRUE(file("AB").existsAsFile());
    dialog->open("AB", "");
    dialog->commit();
    EXPECT_EQ(dialog->message, "\"AB\" exists. Save again to overwrite.");
    EXPECT_EQ(closes, 1);
}

TEST_F(SaveDialogTest, AnEditWithdrawsTheQuestion)
{
    dialog->open("A", "");
    dialog->commit();
    const auto before = readBytes(file("A"));

    dialog->open("A", "");
    dialog->commit();
    type("x");
    expectState("", false, "Save", 1);
    // "Ax" has no file yet, so this Save needs no question and closes the dialog.
    dialog->commit();
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(presetFiles(), juce::StringArray({ "A.zqvq5preset", "Ax.zqvq5preset" }));
    EXPECT_EQ(readBytes(file("A")), before);

    // Cleared to spaces after the question: a blank name, no longer pending.
    dialog->open("A", "");
    dialog->commit();
    replaceName("   ");
    dialog->commit();
    expectState("Type a name first.", false, "Save", 2);
    EXPECT_EQ(readBytes(file("A")), before);
}

TEST_F(SaveDialogTest, AnEditNotYetReportedDoesNotOverwrite)
{
    for (const char* name : { "A", "B" })
    {
        dialog->open(name, "");
        dialog->commit();
    }
    const auto before = readBytes(file("B"));
    dialog->open("A", "");
    dialog->commit();
    ASSERT_TRUE(dialog->confirmPending);

    // The field holds "B" before its change notice has come: Save asks about "B" instead.
    dialog->nameField.setText("B", false);
    // confirmPending still stands from "A". If the flag alone let the save through, "B" would be
    // overwritten unasked, so the name in the field has to count as well.
    dialog->commit();
    EXPECT_EQ(readBytes(file("B")), before);
    expectState("\"B\" exists. Save again to overwrite.", true, "Overwrite", 2);
    dialog->commit();
    EXPECT_EQ(closes, 3);
}

TEST_F(SaveDialogTest, FailuresAreShownAndTheDialogStaysOpen)
{
    // A folder that is not empty stands where the file goes: no one can replace it, root included.
    writeBytes(file("Warm").getChildFile("inside"), "keep");
    dialog->open("Warm", "Plate");
    dialog->commit();
    // An error is not a question: nothing is pending, and name and type stay for another try.
    expectState("Cannot write " + file("Warm").getFullPathName(), false, "Save", 0);
    EXPECT_EQ(dialog->chosenCategory, "Plate");
    EXPECT_EQ(dialog->nameField.getText(), "Warm");

    // The same failure during the question stays pending (drawn in amber) and keeps "Overwrite".
    dialog->open("A", "");
    dialog->commit();
    dialog->open("A", "");
    dialog->commit();
    file("A").deleteFile();
    writeBytes(file("A").getChildFile("inside"), "keep");
    dialog->commit();
    expectState("Cannot write " + file("A").getFullPathName(), true, "Overwrite", 1);
    EXPECT_EQ(readBytes(file("A").getChildFile("inside")), "keep");
}

TEST_F(SaveDialogTest, AFolderThatCannotBeMadeIsShown)
{
    const auto blocker = temp.folder.getChildFile("blocker");
    writeBytes(blocker, "keep");
    // Changed after the manager was built; the save uses the folder set at that moment. Its parent
    // is a plain file, so it cannot be created.
    m->config.userFolder = blocker.getChildFile("Presets");
    dialog->open("Warm", "");
    dialog->commit();
    expectState("Cannot create " + blocker.getChildFile("Presets").getFullPathName(), false, "Save", 0);
    EXPECT_EQ(readBytes(blocker), "keep");
}

TEST_F(SaveDialogTest, ReturnSavesAndEscapeCloses)
{
    using juce::KeyPress;
    using juce::ModifierKeys;
    dialog->open("Keys", "");
    for (const auto mods : { ModifierKeys::shiftModifier, ModifierKeys::ctrlModifier, ModifierKeys::altModifier })
    {
        // With a modifier the hook returns false and neither saves nor closes.
        EXPECT_FALSE(dialog->nameField.onKey(keyOf(KeyPress::returnKey, mods)));
        EXPECT_FALSE(dialog->nameField.onKey(keyOf(KeyPress::escapeKey, mods)));
    }
    EXPECT_FALSE(dialog->nameField.onKey(keyOf('a')));
    EXPECT_FALSE(folder.exists());
    EXPECT_EQ(closes, 0);

    // Goes through the field's own key handling this time, not straight to the hook.
    EXPECT_TRUE(dialog->nameField.keyPressed(keyOf(KeyPress::returnKey)));
    EXPECT_TRUE(file("Keys").existsAsFile());
    EXPECT_EQ(closes, 1);
    dialog->open("Other", "");
    EXPECT_TRUE(dialog->nameField.keyPressed(keyOf(KeyPress::escapeKey)));
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(file("Other").existsAsFile());
}

TEST_F(SaveDialogTest, TypeCellsChooseAndClear)
{
    dialog->open("X", "Hall");
    // 340 / 3 gives 113; the 40 are two margins of 12 and two gaps of 8. Columns start at 12, 133
    // and 254.
    const int c = (380 - 40) / 3;
    clickAt(*dialog, 12 + c + 4, 98 + 5); // between two cells
    EXPECT_EQ(dialog->chosenCategory, "Hall");
    // Rows are 32 apart and cells 26 high, so y = 155 is the last line inside row 1, which starts
    // at 130. Index 1 * 3 + 2 = 5.
    clickAt(*dialog, 12 + 2 * (c + 8), 98 + 32 + 25); // column 2, row 1: the sixth category
    EXPECT_EQ(dialog->chosenCategory, "Delay");
    clickAt(*dialog, 12 + 2 * (c + 8) + 5, 98 + 32 + 5);
    EXPECT_EQ(dialog->chosenCategory, "");      // the chosen one again: no type
    clickAt(*dialog, 12 + c + 8, 98 + 64 + 26); // just below the last row
    EXPECT_EQ(dialog->chosenCategory, "");
    // The top left corner of column 1, row 2 belongs to the cell, while y = 188 above was the
    // first line outside it.
    clickAt(*dialog, 12 + c + 8, 98 + 64);
    EXPECT_EQ(dialog->chosenCategory, "Effects");
    dialog->mouseUp(mouseAt(*dialog, 12 + 5, 98 + 5, 1, true));
    EXPECT_EQ(dialog->chosenCategory, "Effects");
}

TEST_F(SaveDialogTest, Layout)
{
    EXPECT_EQ(dialog->nameField.getBounds(), juce::Rectangle<int>(12, 32, 356, 28));
    EXPECT_EQ(dialog->saveButton.getBounds(), juce::Rectangle<int>(380 - 110 - 12, 264 - 42, 110, 30));
    const int a = dialog->cancelButton.idealWidth();
    // Cancel is as wide as its label needs and ends 8 left of Save, which starts at 258.
    EXPECT_EQ(dialog->cancelButton.getBounds(), juce::Rectangle<int>(380 - 110 - 12 - a - 8, 264 - 42, a, 30));
    EXPECT_EQ(dialog->messageBounds(), juce::Rectangle<int>(14, 196, 352, 16));
    EXPECT_TRUE(dialog->saveButton.active);
}
