#include "editor/frontpanel/LcdText.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// For a row of blanks this is the full length of the row.
int leadingSpaces(const juce::String& text) { return text.length() - text.trimStart().length(); }

juce::String spaces(int n) { return juce::String::repeatedString(" ", n); }
} // namespace

TEST(FrontPanelLcdLines, EveryRowIsTwentyThreeCharactersCentredUnlessSetByHand)
{
    // (preset number, row 2 or 3) of the rows that keep the unit's own indent
    const std::map<std::pair<int, int>, int> byHand{
        { { 6, 3 }, 2 },  { { 7, 2 }, 4 },  { { 12, 2 }, 1 }, { { 18, 3 }, 6 }, { { 26, 3 }, 6 }, { { 33, 3 }, 4 },
        { { 40, 2 }, 6 }, { { 56, 2 }, 5 }, { { 74, 2 }, 1 }, { { 93, 2 }, 6 }, { { 93, 3 }, 1 },
    };
    for (size_t i = 0; i < frontPanelLcdLines.size(); ++i)
    {
        const juce::String row(frontPanelLcdLines[i]);
        const int preset = (int)i / 2 + 1;
        const int line = (int)i % 2 + 2;
        SCOPED_TRACE(("P" + juce::String(preset) + " line " + juce::String(line)).toStdString());
        ASSERT_EQ(row.length(), 23);
        const auto text = row.trim();
        // A blank row has 23 leading spaces, not the 11 that the centring formula would give, so
        // it is left out.
        if (text.isEmpty())
            continue;
        const auto hand = byHand.find({ preset, line });
        // An odd remainder goes to the right: \"Brilliant hall\" has 14 characters, which leaves
        // 9, so 4 spaces before it and 5 after.
        EXPECT_EQ(leadingSpaces(row), hand != byHand.end() ? hand->second : (23 - text.length()) / 2);
    }
}

TEST(FrontPanelLcdLines, KeepTheUnitsOwnSpellings)
{
    EXPECT_EQ(juce::String(frontPanelLcdLines[0]), "    Brilliant hall     ");
    EXPECT_EQ(juce::String(frontPanelLcdLines[1]), spaces(23));
    EXPECT_EQ(juce::String(frontPanelLcdLines[140]).trim(), "\"BAD ALERT\"");
    EXPECT_EQ(juce::String(frontPanelLcdLines[142]), "Shifting walls  up+down");
    EXPECT_EQ(juce::String(frontPanelLcdLines[155]).trim(), "for E.piano  125 bpm");
    EXPECT_EQ(juce::String(frontPanelLcdLines[157]).trim(), "for E.guitar  130 bpm");
    EXPECT_EQ(juce::String(frontPanelLcdLines[198]), "Special panner E.piano ");
    EXPECT_EQ(juce::String(frontPanelLcdLines[199]), "don't mix with DRYsound");
}

TEST(FrontPanelLcdLines, SplitNamesIntoTwoRows)
{
    struct Case
    {
        juce::String name, line2, line3;
    };
    // The accented letter takes two bytes but one column. Centring must count 5 characters and
    // indent by 9; counting 6 bytes would give 8.
    const juce::String crème = juce::CharPointer_UTF8("Cr\xc3\xa8me");
    const Case cases[]{
        { "", spaces(11), "" },
        { "Init", spaces(9) + "Init", "" },
        { "Grand Canyon (CD 1)", "  Grand Canyon (CD 1)", "" },
        { "Exactly twenty-three ch", "Exactly twenty-three ch", "" },
        { "Twenty-four characters x", "Twenty-four characters", spaces(11) + "x" },
        { "Firebird Fuzzer for low strings (CD 4)", "Firebird Fuzzer for low", spaces(4) + "strings (CD 4)" },
        { "Abcdefghijklmnopqrstuvwxyz1234", spaces(11), "Abcdefghijklmnopqrstuvw" },
        { "Turn Around for EPf/Gtr don't mix with DRY sound", "Turn Around for EPf/Gtr", "don't mix with DRY soun" },
        { "Early reflection (ST>ST) for your Original Preset", "   Early reflection", "(ST>ST) for your Origin" },
        { "a  b", spaces(9) + "a  b", "" },
        // an empty word between two spaces takes no room in a split row
        { "Twenty  four with doubles", spaces(3) + "Twenty four with", spaces(8) + "doubles" },
        { crème, spaces(9) + crème, "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name.toStdString());
        const auto [line2, line3] = splitLcdLines(c.name);
        EXPECT_EQ(line2, c.line2);
        EXPECT_EQ(line3, c.line3);
    }
}

TEST(FrontPanelLcdLines, LineOnePutsItsColonInColumnSeven)
{
    // The start is 7 minus the position of the colon, counted from zero: \"100:PLR\" starts at 7 -
    // 3 = 4. Text without a colon starts at 7, and a colon too far right stops at 0 instead of
    // going negative.
    const std::pair<const char*, int> cases[]{
        { "1:HLR", 6 }, { "100:PLR", 4 }, { "Q5U:RMR", 4 },    { "USR:M-S", 4 },
        { "HLR", 7 },   { ":HLR", 7 },    { "12345678:X", 0 },
    };
    for (const auto& [line, start] : cases)
        EXPECT_EQ(lcdLine1StartColumn(line), start) << line;
}

TEST(FrontPanelLcdLines, DisplayTextsFollowPresetAlgorithmAndLibraryEntry)
{
    struct Case
    {
        int presetIndex, algorithm, currentIndex, bank;
        juce::String name, line1, line2, line3, title;
    };
    // Bank 0 shows the slot number plus one and takes its name from the table, so the name \"x\"
    // is ignored. Bank 1 gives Q5U and bank 2 USR, and a current index of -1 gives USR even with
    // bank 0. Algorithms 7 and -1 show question marks, and slot 120, past the table, leaves the
    // name rows empty.
    const Case cases[]{
        { 0, 1, 0, 0, "Brilliant hall", "1:HLR", "    Brilliant hall     ", spaces(23), "Preset 1, Brilliant hall" },
        { 99, 3, 99, 0, "x", "100:PLR", "Special panner E.piano ", "don't mix with DRYsound",
          "Preset 100, Special panner E.piano don't mix with DRYsound" },
        { 0, 2, 100, 1, "Grand Canyon (CD 1)", "Q5U:RMR", "  Grand Canyon (CD 1)", "",
          "User preset, Grand Canyon (CD 1)" },
        { 5, 6, 150, 2, "My vocal plate", "USR:M-S", "    My vocal plate", "", "User preset, My vocal plate" },
        { 0, 1, -1, 0, "Init", "USR:HLR", spaces(9) + "Init", "", "User preset, Init" },
        { 0, 7, 0, 0, "Brilliant hall", "1:???", "    Brilliant hall     ", spaces(23), "Preset 1, Brilliant hall" },
        { 0, -1, 0, 0, "Brilliant hall", "1:???", "    Brilliant hall     ", spaces(23), "Preset 1, Brilliant hall" },
        { 120, 1, 3, 0, "x", "121:HLR", "", "", "Preset 121, " },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.title.toStdString());
        const auto texts = frontPanelDisplayTexts(c.presetIndex, c.algorithm, c.currentIndex, c.bank, c.name);
        EXPECT_EQ(texts.line1, c.line1);
        EXPECT_EQ(texts.line2, c.line2);
        EXPECT_EQ(texts.line3, c.line3);
        EXPECT_EQ(texts.title, c.title);
    }
}

TEST(FrontPanelLcdLines, IconIsTheLetterP)
{
    // Each string is one row of dots, so a row of another length would shift or clip the letter.
    for (const auto* row : lcdIcon)
        EXPECT_EQ(juce::String(row).length(), 6);
    EXPECT_EQ(juce::String(lcdIcon[0]), "#####.");
    EXPECT_EQ(juce::String(lcdIcon[5]), "##....");
    EXPECT_FLOAT_EQ(lcdIconColumns[5], 57.5f);
    EXPECT_FLOAT_EQ(lcdIconRows[0], 9.3f);
}
