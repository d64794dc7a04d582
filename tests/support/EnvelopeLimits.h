#pragma once

#include "ReverbMeasures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// The limits a decay is held to: the goals for a diffuse decay (1 dB RMS about the line, no frame
// 3 dB below it, residual autocorrelation 0.25, EDT within 15 % of T30), wider where the design
// misses them, so that packet bursts coming back fail.
struct EnvelopeLimits
{
    double deviation, dip, autocorrelation, edt;
};

// Prints the figures (the sound tests' tables are read from these lines) and checks them.
inline void expectDecayWithin(const std::string& label, const measures::DecayShape& s, const EnvelopeLimits& limits)
{
    const measures::Envelope& e = s.envelope;
    std::printf("%s: deviation %.2f dB, worst dip %.1f dB, autocorrelation %.2f at %.2f s, EDT %.3f s, T30 %.3f s\n",
                label.c_str(), e.rmsDeviation, e.worstDip, e.autocorrelation, e.lag, s.edt, s.t30);
    EXPECT_LE(e.rmsDeviation, limits.deviation) << label;
    EXPECT_LE(e.worstDip, limits.dip) << label;
    EXPECT_LE(e.autocorrelation, limits.autocorrelation) << label << ", at " << e.lag << " s";
    EXPECT_NEAR(s.edt / s.t30, 1.0, limits.edt) << label << ": EDT " << s.edt << " s, T30 " << s.t30 << " s";
}
