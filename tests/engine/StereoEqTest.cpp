/*
 * Compares the coefficient functions with entries of the allpass table, then the running filters
 * with closed-form responses. The response tests take their coefficients from the same functions
 * that the first tests check word by word. A filter is measured by sending a unit impulse through
 * process() and evaluating the result at 50 frequencies, so it must start from empty states. Gain
 * index 120 is flat, higher indexes boost and lower ones cut.
 */
#include "EqTables.h"
#include "TestSignals.h"
#include "StereoEq.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <complex>
#include <functional>
#include <random>
#include <vector>

namespace
{
using namespace q5;
using Complex = std::complex<double>;

double allpassWord(int e) { return eqAllpassTable[static_cast<std::size_t>(e)]; }

TEST(HardwareCoefficients, ShelvesFollowTheUnitsPositions)
{
    ShelvingSection low;
    EXPECT_EQ(hardwareShelvingCoefficients(low, 34, 240, false), 12210);
    // Frequency index 34 is table position 509. A boost moves a low shelf's turnover down by its
    // steps above 120, here 240 - 120, and a high shelf's up by as many.
    EXPECT_EQ(low.a, -allpassWord(509 - 120) / 32768.0);
    EXPECT_EQ(low.g, 12210.0 / 8192.0);
    EXPECT_FALSE(low.isHigh);

    ShelvingSection high;
    hardwareShelvingCoefficients(high, 34, 240, true);
    EXPECT_EQ(high.a, -allpassWord(509 + 120) / 32768.0);
    EXPECT_TRUE(high.isHigh);

    // Cuts leave the turnover at its 0 dB position.
    ShelvingSection cut;
    EXPECT_EQ(hardwareShelvingCoefficients(cut, 34, 0, false), -3067);
    EXPECT_EQ(cut.a, -allpassWord(509) / 32768.0);
    EXPECT_EQ(cut.g, -3067.0 / 8192.0);
}

TEST(HardwareCoefficients, PeaksFollowTheUnitsPositions)
{
    PeakingSection peak;
    hardwarePeakingCoefficients(peak, 65, 0, 0);
    // For peaks it is the cut that shifts the position: gain index 0 adds its 120 steps here,
    // while the boost below has no such term.
    EXPECT_EQ(peak.a, -allpassWord(948 + 115 - 179 + 120) / 32768.0);
    EXPECT_EQ(peak.b, 2038103922.0 / 2147483648.0);
    EXPECT_EQ(peak.g, -3067.0 / 8192.0);

    PeakingSection boost;
    hardwarePeakingCoefficients(boost, 40, 240, 2);
    EXPECT_EQ(boost.a, -allpassWord(569 - 30) / 32768.0);
    EXPECT_EQ(boost.b, -2121044560.0 / 2147483648.0);
    EXPECT_EQ(boost.g, 12210.0 / 8192.0);
}

TEST(HardwareCoefficients, IndexesAreLimitedToTheirTables)
{
    const auto shelf = [](int f, int g, bool high)
    {
        ShelvingSection s;
        hardwareShelvingCoefficients(s, f, g, high);
        return s;
    };
    const auto peak = [](int f, int g, int q)
    {
        PeakingSection s;
        hardwarePeakingCoefficients(s, f, g, q);
        return s;
    };
    // Frequency indexes stop at 4 for shelves and 16 for peaks, and the Q index stops at 7; values
    // beyond give the coefficients of the limit.
    EXPECT_EQ(shelf(2, 150, false).a, shelf(4, 150, false).a);
    EXPECT_EQ(peak(10, 150, 3).a, peak(16, 150, 3).a);
    EXPECT_EQ(peak(10, 150, 3).b, peak(16, 150, 3).b);
    EXPECT_EQ(peak(40, 150, 9).a, peak(40, 150, 7).a);

    // Gain index 300: table entry 240 for g, the full excess of 180 for the turnover.
    const ShelvingSection over = shelf(40, 300, true);
    EXPECT_EQ(over.g, 12210.0 / 8192.0);
    EXPECT_EQ(over.a, -allpassWord(569 + 180) / 32768.0);

    // Extreme ints end at the table edges.
    EXPECT_EQ(shelf(INT_MAX, INT_MAX, true).a, -allpassWord(1090) / 32768.0);
    EXPECT_EQ(shelf(INT_MIN, INT_MAX, false).a, -allpassWord(0) / 32768.0);
    EXPECT_EQ(shelf(INT_MIN, INT_MIN, false).g, -3067.0 / 8192.0);
    // INT_MIN as a gain is a cut of 120 - INT_MIN steps, which does not fit an int, so the index
    // must be limited or widened before the subtraction.
    EXPECT_EQ(peak(INT_MAX, INT_MIN, INT_MIN).a, -allpassWord(1090) / 32768.0);
    EXPECT_EQ(peak(INT_MIN, INT_MAX, INT_MAX).g, 12210.0 / 8192.0);
}

TEST(HardwareCoefficients, WriteNothingButTheirFields)
{
    // Nonzero states reveal an overwrite. Coefficients can change while sound runs, and clearing
    // the states then would make the output jump.
    ShelvingSection shelf{ 0.0, 0.0, 0.25, false };
    hardwareShelvingCoefficients(shelf, 30, 200, true);
    EXPECT_EQ(shelf.state, 0.25);

    PeakingSection peak{ 0.0, 0.0, 0.0, 0.5, -0.5 };
    hardwarePeakingCoefficients(peak, 30, 200, 4);
    EXPECT_EQ(peak.state1, 0.5);
    EXPECT_EQ(peak.state2, -0.5);
}

TEST(HardwareCoefficients, DefaultsAreTheFlatSettingsOfTheDefaultIndexes)
{
    // The literals are table words over 32768, here -30286 / 32768, which a double holds exactly,
    // hence the exact comparisons.
    EXPECT_EQ(defaultLowShelf.a, -0.92425537109375);
    EXPECT_EQ(defaultHighShelf.a, -0.41632080078125);
    EXPECT_EQ(defaultPeak.a, -0.894683837890625);
    EXPECT_EQ(defaultPeak.b, -2121044560.0 / 2147483648.0);
    // Index 40 is centred on 1 kHz: b is -cos(2 pi 1000 / 40000), cut to whole steps of 2^-31.
    EXPECT_NEAR(defaultPeak.b, -0.9876883402466774, 1e-16);
    EXPECT_TRUE(defaultHighShelf.isHigh);
    EXPECT_FALSE(defaultLowShelf.isHigh);

    ShelvingSection low, high;
    PeakingSection peak;
    hardwareShelvingCoefficients(low, 34, 120, false);
    hardwareShelvingCoefficients(high, 54, 120, true);
    hardwarePeakingCoefficients(peak, 40, 120, 2);
    EXPECT_EQ(low.a, defaultLowShelf.a);
    EXPECT_EQ(high.a, defaultHighShelf.a);
    EXPECT_EQ(peak.a, defaultPeak.a);
    EXPECT_EQ(peak.b, defaultPeak.b);
    EXPECT_EQ(low.g, 0.0);
    EXPECT_EQ(peak.g, 0.0);
}

TEST(StereoEq, GainIndex120PassesTheInputBitExactly)
{
    // With g at 0 each section adds nothing to its input. The states are not cleared between the
    // settings, so whatever they hold must not reach the output either.
    StereoEq eq;
    eq.setDefaults();
    const auto inL = noise(4000, 1);
    const auto inR = noise(4000, 2);
    const int settings[][3] = { { 4, 16, 0 }, { 65, 65, 7 }, { 20, 40, 3 } };
    for (const auto& s : settings)
    {
        for (int ch = 0; ch < 2; ++ch)
        {
            eq.setLowShelf(ch, s[0], 120);
            eq.setPeak(ch, s[1], 120, s[2]);
            eq.setHighShelf(ch, s[0], 120);
        }
        for (std::size_t i = 0; i < inL.size(); ++i)
        {
            float l = inL[i], r = inR[i];
            eq.process(l, r);
            ASSERT_EQ(l, inL[i]);
            ASSERT_EQ(r, inR[i]);
        }
    }
}

// Magnitude response measured from the impulse response, evaluated directly at each frequency.
std::vector<double> impulseResponse(const std::function<float(float)>& process)
{
    // 2^18 samples are 6.5 s at 40000 Hz. The filter behind process keeps its state between calls,
    // so the samples must be fed in order.
    std::vector<double> h(1 << 18);
    for (std::size_t n = 0; n < h.size(); ++n)
        h[n] = process(n == 0 ? 1.0f : 0.0f);
    // Dropping the tail below 1e-14 shortens the sums in measuredDb, which visit each sample once
    // per frequency. One sample stays even for silence.
    std::size_t length = h.size();
    while (length > 1 && std::abs(h[length - 1]) < 1e-14)
        --length;
    h.resize(length);
    return h;
}

double omega(double hz) { return 2.0 * std::numbers::pi * hz / 40000.0; }

double measuredDb(const std::vector<double>& h, double hz)
{
    const Complex rotation = std::polar(1.0, -omega(hz));
    Complex z = 1.0, sum = 0.0;
    for (double x : h)
    {
        sum += x * z;
        z *= rotation;
    }
    return 20.0 * std::log10(std::abs(sum));
}

// The closed forms the editor's plot draws.
Complex shelfResponse(const ShelvingSection& s, double hz)
{
    const Complex zi = std::polar(1.0, -omega(hz));
    // A first-order allpass: its magnitude is 1 and its value goes from 1 at 0 Hz to -1 at 20000
    // Hz. A low shelf is therefore 1 + 2g at the bottom and 1 at the top, a high shelf the
    // reverse. With g = 12210 / 8192 that is 3.98, or 12 dB; with -3067 / 8192 it is 0.25, or -12
    // dB.
    const Complex A = (s.a + zi) / (1.0 + s.a * zi);
    return 1.0 + s.g * (s.isHigh ? 1.0 - A : 1.0 + A);
}

Complex peakResponse(const PeakingSection& s, double hz)
{
    const Complex zi = std::polar(1.0, -omega(hz));
    // The second-order allpass below reaches -1 where cos(omega) = -b, so the peak is 1 + 2g
    // there. At 0 Hz and 20000 Hz it is 1, and the signal passes unchanged.
    const double u = (1.0 - s.a) * s.b;
    const Complex A2 = (-s.a + u * zi + zi * zi) / (1.0 + u * zi - s.a * zi * zi);
    return 1.0 + s.g * (1.0 - A2);
}

std::vector<double> testFrequencies()
{
    std::vector<double> f;
    for (int k = 0; k < 50; ++k)
        f.push_back(20.0 * std::pow(19500.0 / 20.0, k / 49.0));
    return f;
}

TEST(StereoEq, ShelvesMeasureAsTheirClosedForm)
{
    struct Case
    {
        int frequencyIndex, gainIndex;
        bool isHigh;
    };
    const Case cases[] = { { 4, 240, false },  { 4, 0, false },    { 34, 240, false }, { 34, 0, false },
                           { 65, 240, false }, { 20, 180, false }, { 32, 240, true },  { 65, 240, true },
                           { 54, 0, true },    { 40, 60, true },   { 4, 200, true },   { 65, 0, true } };
    for (const auto& c : cases)
    {
        ShelvingSection section;
        hardwareShelvingCoefficients(section, c.frequencyIndex, c.gainIndex, c.isHigh);
        // Running the section changes its states, so the closed form gets a copy from before; it
        // reads only the coefficients.
        const ShelvingSection coefficients = section;
        const auto h = impulseResponse([&](float x) { return section.process(x); });
        for (double hz : testFrequencies())
            EXPECT_NEAR(measuredDb(h, hz), 20.0 * std::log10(std::abs(shelfResponse(coefficients, hz))), 0.01)
                << "shelf " << c.frequencyIndex << "/" << c.gainIndex << (c.isHigh ? " high" : " low") << " at " << hz;
    }
}

TEST(StereoEq, PeaksMeasureAsTheirClosedForm)
{
    struct Case
    {
        int frequencyIndex, gainIndex, qIndex;
    };
    const Case cases[] = { { 16, 240, 7 }, { 16, 0, 0 },   { 40, 240, 2 }, { 40, 0, 2 },   { 65, 240, 0 },
                           { 65, 0, 7 },   { 50, 150, 4 }, { 30, 90, 5 },  { 60, 200, 3 }, { 20, 30, 1 } };
    for (const auto& c : cases)
    {
        PeakingSection section;
        hardwarePeakingCoefficients(section, c.frequencyIndex, c.gainIndex, c.qIndex);
        const PeakingSection coefficients = section;
        const auto h = impulseResponse([&](float x) { return section.process(x); });
        for (double hz : testFrequencies())
            EXPECT_NEAR(measuredDb(h, hz), 20.0 * std::log10(std::abs(peakResponse(coefficients, hz))), 0.01)
                << "peak " << c.frequencyIndex << "/" << c.gainIndex << "/" << c.qIndex << " at " << hz;
    }
}

TEST(StereoEq, EachChannelRunsItsOwnThreeSections)
{
    StereoEq eq;
    eq.setDefaults();
    // Left and right get opposite gain signs in each of the three sections, so mixed-up channels
    // would miss the 0.01 dB tolerance.
    eq.setLowShelf(0, 20, 200);
    eq.setPeak(0, 45, 40, 3);
    eq.setHighShelf(0, 58, 230);
    eq.setLowShelf(1, 10, 30);
    eq.setPeak(1, 30, 220, 6);
    eq.setHighShelf(1, 40, 70);

    ShelvingSection low[2], high[2];
    PeakingSection peak[2];
    hardwareShelvingCoefficients(low[0], 20, 200, false);
    hardwarePeakingCoefficients(peak[0], 45, 40, 3);
    hardwareShelvingCoefficients(high[0], 58, 230, true);
    hardwareShelvingCoefficients(low[1], 10, 30, false);
    hardwarePeakingCoefficients(peak[1], 30, 220, 6);
    hardwareShelvingCoefficients(high[1], 40, 70, true);

    for (int ch = 0; ch < 2; ++ch)
    {
        // The impulse needs empty states, while the coefficients set above must survive this call,
        // or the response would not match.
        eq.reset();
        const auto h = impulseResponse(
            [&](float x)
            {
                float l = ch == 0 ? x : 0.0f, r = ch == 1 ? x : 0.0f;
                eq.process(l, r);
                return ch == 0 ? l : r;
            });
        for (double hz : testFrequencies())
        {
            // Sections in series multiply their complex responses, so their order does not show
            // here.
            const Complex expected =
                shelfResponse(low[ch], hz) * peakResponse(peak[ch], hz) * shelfResponse(high[ch], hz);
            EXPECT_NEAR(measuredDb(h, hz), 20.0 * std::log10(std::abs(expected)), 0.01)
                << "channel " << ch + 1 << " at " << hz;
        }
    }
}

TEST(StereoEq, ResetClearsTheStatesAndKeepsTheCoefficients)
{
    StereoEq eq;
    eq.setDefaults();
    eq.setLowShelf(0, 20, 200);
    eq.setPeak(0, 45, 40, 3);
    eq.setHighShelf(1, 58, 230);
    const auto in = noise(300, 3);
    std::vector<float> first;
    for (int pass = 0; pass < 2; ++pass)
    {
        // Both passes start from cleared states with the same input, so their outputs must agree
        // exactly; a state left from the first would show in the second.
        eq.reset();
        for (std::size_t i = 0; i < in.size(); ++i)
        {
            float l = in[i], r = in[i];
            eq.process(l, r);
            if (pass == 0)
            {
                first.push_back(l);
                first.push_back(r);
            }
            else
            {
                ASSERT_EQ(l, first[2 * i]);
                ASSERT_EQ(r, first[2 * i + 1]);
            }
        }
    }
}
} // namespace
