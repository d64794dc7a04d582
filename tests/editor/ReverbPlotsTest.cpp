#include "RevBodyFixture.h"

#include "editor/editpanel/ReverbPlots.h"

namespace
{
struct DecayCase
{
    const char* name;
    int index;
    int displayClass;
    float seconds;
    int axis;
    const char* axisText;
};

TEST(DecayAxis, TableOfReverbTimes)
{
    // Compared in single precision: 2.4 s keeps the 3-second axis for Room 60 and Hall 24.
    for (const auto& c : { DecayCase{ "Room60", 60, 1, 2.4f, 3, "0    1    2    3sec" },
                           DecayCase{ "Room61", 61, 1, 2.44f, 4, "0    1.3    2.7    4sec" },
                           DecayCase{ "Hall24", 24, 0, 2.4f, 3, "0    1    2    3sec" },
                           DecayCase{ "Hall25", 25, 0, 2.5f, 4, "0    1.3    2.7    4sec" },
                           DecayCase{ "Hall20", 20, 0, 2.0f, 3, "0    1    2    3sec" },
                           DecayCase{ "Hall50", 50, 0, 5.0f, 7, "0    2.3    4.7    7sec" },
                           DecayCase{ "Hall150", 150, 0, 60.0f, 75, "0    25    50    75sec" },
                           DecayCase{ "Room101", 101, 1, 4.4f, 6, "0    2    4    6sec" },
                           DecayCase{ "Zero", 0, 3, 0.0f, 3, "0    1    2    3sec" } })
    {
        const float t = decaySeconds(c.index, static_cast<ReverbTimeClass>(c.displayClass));
        EXPECT_FLOAT_EQ(t, c.seconds) << c.name;
        EXPECT_EQ(decayAxisSeconds(t), c.axis) << c.name;
        EXPECT_EQ(decayAxisText(c.axis), c.axisText) << c.name;
        EXPECT_LE(t, static_cast<float>(decayAxisSeconds(t))) << c.name;
    }
}

TEST_F(RevBodyFixture, TapPlotAxisAndBars)
{
    set("rev_algorithm", 1);
    for (const auto& tap : q5::tapDescriptors)
    {
        set(tapLevelId(tap, 1), 0);
        set(tapLevelId(tap, 2), 0);
    }
    set("rev_pd1Time", 1024);
    set("rev_pd1Level", 100);
    set("rev_pd2Time", 1600);
    set("rev_pd2Level", 50);
    set("rev_pd2ndTime", 4000); // Plate's only: ignored by Hall
    set("rev_pd2ndLevel", 80);
    set("rev_er1Time", 8000); // not a pre-delay
    set("rev_er1Level", 100);

    TapPlot plot(processor.parameters, 0);
    auto taps = plot.shownTaps();
    ASSERT_EQ(taps.size(), 3u); // pd1, pd2, cpd
    EXPECT_EQ(TapPlot::axisMilliseconds(taps), 60.0f);
    auto bars = TapPlot::bars(taps, 204.0f, 152.0f);
    ASSERT_EQ(bars.size(), 2u);
    // a 190, b 138: baseline at 125, right end 189, bars 92 units tall at full level.
    EXPECT_NEAR(bars[0].getCentreX(), 25.6f / 60.0f * 172.0f + 17.0f, 1e-3f);
    EXPECT_NEAR(bars[0].getY(), 33.0f, 1e-3f);
    EXPECT_NEAR(bars[0].getBottom(), 125.0f, 1e-3f);
    EXPECT_NEAR(bars[1].getCentreX(), 40.0f / 60.0f * 172.0f + 17.0f, 1e-3f);
    EXPECT_NEAR(bars[1].getHeight(), 46.0f, 1e-3f);
    EXPECT_EQ(bars[0].getWidth(), 5.0f);

    set("rev_algorithm", 3);
    taps = plot.shownTaps();
    ASSERT_EQ(taps.size(), 5u);
    EXPECT_EQ(TapPlot::axisMilliseconds(taps), 120.0f); // 100 msec + 10 %, up to the next 20
    EXPECT_EQ(TapPlot::bars(taps, 204.0f, 152.0f).size(), 3u);

    // Channel 2 reads the ids ending in "2": nothing audible there, so the axis is the least.
    plot.channel = 1;
    taps = plot.shownTaps();
    EXPECT_EQ(TapPlot::axisMilliseconds(taps), 40.0f);
    EXPECT_TRUE(TapPlot::bars(taps, 204.0f, 152.0f).empty());
    set("rev_pd1Time2", 400);
    set("rev_pd1Level2", 25);
    taps = plot.shownTaps();
    EXPECT_EQ(TapPlot::axisMilliseconds(taps), 40.0f);
    bars = TapPlot::bars(taps, 204.0f, 152.0f);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NEAR(bars[0].getHeight(), 23.0f, 1e-3f);

    // Too small for the bars' headroom: no bar gets a negative height.
    for (const auto& bar : TapPlot::bars(taps, 30.0f, 40.0f))
        EXPECT_GE(bar.getHeight(), 0.0f);
}
} // namespace
