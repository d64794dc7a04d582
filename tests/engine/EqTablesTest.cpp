/*
 * Pins the constant EQ tables to known words and to the formulas behind them. Where a lookup uses
 * the unit's own index, the table's first-index constant is subtracted, because the arrays start
 * at 0. The checks share no state: some compare single entries, others recompute the cosine and
 * gain rules, test the order of the entries or add up the tables' sizes.
 */
#include "EqTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace
{
using namespace q5;

TEST(EqTables, RuleTablesMatchTheUnitsWords)
{
    struct Spot
    {
        const char* table;
        int index;
        long long expected;
    };
    const Spot spots[] = {
        { "gain", 0, -3067 },          { "gain", 119, -46 },          { "gain", 120, 0 },
        { "gain", 121, 47 },           { "gain", 240, 12210 },        { "allpass", 0, 32761 },
        { "allpass", 569, 27997 },     { "allpass", 790, 0 },         { "allpass", 791, -189 },
        { "allpass", 1090, -30760 },   { "cosine", 16, 2147380158 },  { "cosine", 40, 2121044560 },
        { "cosine", 63, -1330653978 }, { "cosine", 65, -2038103922 },
    };
    for (const auto& s : spots)
    {
        // Held as a std::string so that == compares text; comparing the pointer with a literal
        // would compare addresses.
        const std::string table = s.table;
        long long actual = 0;
        if (table == "gain")
            actual = eqGainTable.at(static_cast<std::size_t>(s.index - eqGainFirstIndex));
        else if (table == "allpass")
            actual = eqAllpassTable.at(static_cast<std::size_t>(s.index - eqAllpassFirstIndex));
        else
            actual = eqCosineTable.at(static_cast<std::size_t>(s.index - eqCosineFirstIndex));
        EXPECT_EQ(actual, s.expected) << table << "[" << s.index << "]";
    }
}

TEST(EqTables, CosineRuleHoldsAroundTheOneException)
{
    // Entry 63 is the unit's own word; its neighbours follow the truncation rule.
    for (int i : { 62, 64 })
    {
        // Entry 40 is 1000 Hz and six entries make an octave, so 46 is 2000 Hz. The angle is taken
        // at a rate of 40000 Hz and the cosine scaled by 2^31.
        const double f = 1000.0 * std::pow(2.0, (i - 40) / 6.0);
        const auto expected =
            static_cast<long long>(std::trunc(2147483648.0 * std::cos(2.0 * std::numbers::pi * f / 40000.0)));
        EXPECT_EQ(eqCosineTable[static_cast<std::size_t>(i - eqCosineFirstIndex)], expected) << i;
    }
    const double f63 = 1000.0 * std::pow(2.0, 23 / 6.0);
    EXPECT_EQ(std::trunc(2147483648.0 * std::cos(2.0 * std::numbers::pi * f63 / 40000.0)), -1330653979.0);
}

TEST(EqTables, GainTableRisesAndAllpassTableFalls)
{
    for (std::size_t i = 1; i < eqGainTable.size(); ++i)
        EXPECT_LT(eqGainTable[i - 1], eqGainTable[i]) << i;
    for (std::size_t e = 1; e < eqAllpassTable.size(); ++e)
        EXPECT_GE(eqAllpassTable[e - 1], eqAllpassTable[e]) << e;
}

TEST(EqTables, GainEntryGivesTheBandGainToTablePrecision)
{
    for (int i = 0; i <= 240; ++i)
    {
        // An entry e gives a gain of 1 + 2e/8192: at i = 240, 12210 gives 3.981, which is
        // 10^(120/200) or +12 dB. The tolerance is one table step.
        const double bandGain = 1.0 + 2.0 * eqGainTable[static_cast<std::size_t>(i)] / 8192.0;
        EXPECT_NEAR(bandGain, std::pow(10.0, (i - 120) / 200.0), 2.0 / 8192.0) << i;
    }
}

TEST(EqTables, SixTablesFillTheRomsLastSegment)
{
    // The unit ROM's last segment, 0x1E5FC..0x1F1E6, holds exactly these tables.
    const std::size_t bytes = sizeof(eqGainTable) + sizeof(eqAllpassTable) + sizeof(eqCosineTable)
                              + sizeof(eqFrequencyPositions) + sizeof(eqQOffsets) + sizeof(eqHighBandCorrections);
    // The range is 3050 bytes long, so a changed element type or entry count in one table breaks
    // the sum.
    EXPECT_EQ(bytes, std::size_t{ 0x1F1E6 - 0x1E5FC });
    EXPECT_EQ(eqFrequencyPositions.front(), 208);
    EXPECT_EQ(eqFrequencyPositions[34 - eqFrequencyPositionsFirstIndex], 509);
    EXPECT_EQ(eqFrequencyPositions.back(), 948);
    EXPECT_EQ(eqHighBandCorrections.back(), -179);
}
} // namespace
