/*
 * Measures reverb programs by their impulse responses: decay times, evenness of the decay, echo
 * density, spectral smoothness and likeness of the channels. impulseResponse() runs an engine to
 * get the samples, and the other functions work on plain vectors and keep no state. Decay times go
 * through schroederCurve() and a line fitted to part of it; decayShape() joins these with the
 * envelope figures, starting from the first arrival. Functions that take a start and a length
 * expect that range to lie within the vector.
 */
#include "ReverbMeasures.h"

#include "ReverbEngine.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace measures
{
// Feeds one sample of 1.0 and then silence into the chosen inputs and records both outputs. The
// engine is new for each call, so no tail of an earlier measurement runs into this one.
Stereo impulseResponse(const q5::CompiledProgram& program, int samples, bool leftIn, bool rightIn)
{
    auto engine = std::make_unique<q5::ReverbEngine>();
    engine->loadProgram(program);
    Stereo out;
    out.left.resize(static_cast<std::size_t>(samples));
    out.right.resize(static_cast<std::size_t>(samples));
    for (int n = 0; n < samples; ++n)
    {
        const double x = n == 0 ? 1.0 : 0.0;
        engine->tick(leftIn ? x : 0.0, rightIn ? x : 0.0, out.left[static_cast<std::size_t>(n)],
                     out.right[static_cast<std::size_t>(n)]);
    }
    return out;
}

// The centre must lie above 0 and below half the sample rate, where sin(w0) is not zero. Two runs
// keep the gain of 1 at the centre and double the attenuation in dB elsewhere: the band edges, 3
// dB down after one run, end up 6 dB down.
std::vector<double> octaveBand(const std::vector<double>& x, double centre, double sampleRate)
{
    // A band-pass biquad (unity peak gain) with an octave's bandwidth, run twice.
    const double w0 = 2.0 * std::numbers::pi * centre / sampleRate;
    // The 1.0 is the bandwidth in octaves. The factor w0 / sin(w0) makes up for the narrowing of
    // the band by the bilinear transform at high frequencies; at 707 Hz and 48 kHz it is only
    // about 1.0014, and alpha comes to about 0.033.
    const double alpha = std::sin(w0) * std::sinh(std::log(2.0) / 2.0 * 1.0 * w0 / std::sin(w0));
    const double a0 = 1.0 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2.0 * std::cos(w0) / a0, a2 = (1.0 - alpha) / a0;
    std::vector<double> y = x;
    for (int pass = 0; pass < 2; ++pass)
    {
        // Each run starts from rest and filters the result of the one before in place. The input
        // sample must therefore be kept in x1 before v is overwritten.
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : y)
        {
            // The filter's b1 is zero, so x1 has no term here and is kept only to become x2.
            const double out = b0 * v + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = v;
            y2 = y1;
            y1 = out;
            v = out;
        }
    }
    return y;
}

// Gives the energy still to come at each sample, in dB relative to the whole, so the curve starts
// at 0 dB and never rises. Summing backwards gives a smooth decay from a single response, where
// the squared samples themselves would jump about.
std::vector<double> schroederCurve(const std::vector<double>& x)
{
    const std::size_t n = x.size();
    std::vector<double> tail(n + 1, 0.0);
    // Counts down with the test before the decrement, since an unsigned index cannot go below
    // zero. The samples 2 and 1 give the tails 5, 1 and 0.
    for (std::size_t i = n; i-- > 0;)
        tail[i] = tail[i + 1] + x[i] * x[i];
    // Energy beyond the end: the last tenth decays at the rate the curve shows between 40 % and
    // 90 % of the response; an exponential continued past the end adds e(end) / (1 - q) per sample.
    const std::size_t a = n * 4 / 10, b = n * 9 / 10, c = n - n / 10;
    double extra = 0.0;
    // Energy must remain at the later point and must have fallen since the earlier one. Otherwise
    // the logarithm or the rate it gives would be useless as a divisor, and the curve stays
    // without an extension.
    if (tail[b] > 0.0 && tail[a] > tail[b])
    {
        const double perSample =
            std::log(tail[a] / tail[b]) / static_cast<double>(b - a); // natural log of the energy ratio
        const double lastEnergy = (tail[c] - tail[n]) / static_cast<double>(n - c);
        // The mean energy of the last tenth belongs to its middle, so it is first carried half a
        // tenth forward to the end. Dividing by the decay per sample then sums the endless tail,
        // since 1 - q is close to that rate when it is small. Without this part the curve would
        // bend down towards the end and the decay would measure too short.
        extra = lastEnergy * std::exp(-perSample * static_cast<double>(n - c) / 2.0) / perSample;
    }
    std::vector<double> db(n);
    // The extension counts in the total as well, which keeps the first value at 0 dB.
    const double total = tail[0] + extra;
    for (std::size_t i = 0; i < n; ++i)
        db[i] = 10.0 * std::log10(std::max(tail[i] + extra, 1e-300) / total);
    return db;
}

namespace
{
// The decay time of the Schroeder curve between from dB and from - range dB (least squares).
double slopeTime(const std::vector<double>& x, double from, double range, double sampleRate)
{
    const std::vector<double> edc = schroederCurve(x);
    std::size_t i = 0;
    while (i < edc.size() && edc[i] > from)
        ++i;
    std::size_t j = i;
    while (j < edc.size() && edc[j] > from - range)
        ++j;
    // The response ended before the decay got deep enough, or fewer than three samples lie in the
    // range. The -1 marks "no result", so callers must test for it before calculating with the
    // time.
    if (j >= edc.size() || j <= i + 2)
        return -1.0;
    double st = 0, sy = 0, stt = 0, sty = 0;
    const double m = static_cast<double>(j - i);
    for (std::size_t k = i; k < j; ++k)
    {
        // Time runs from the start of the vector and not from the first fitted sample; a shift in
        // time changes the line's offset but not its slope.
        const double t = static_cast<double>(k) / sampleRate;
        st += t;
        sy += edc[k];
        stt += t * t;
        sty += t * edc[k];
    }
    const double slope = (m * sty - st * sy) / (m * stt - st * st); // dB per second
    return -60.0 / slope;
}
} // namespace

// Leaves out the first 5 dB, where the direct sound and early reflections shape the curve. A range
// of 30 fits from -5 to -35 dB, which is the usual T30.
double reverbTime(const std::vector<double>& x, double range, double sampleRate)
{
    return slopeTime(x, -5.0, range, sampleRate);
}

// Fits the first 10 dB from the very start and scales to 60 dB like reverbTime(), so that an even
// exponential decay gives the same time from both.
double earlyDecayTime(const std::vector<double>& x, double sampleRate) { return slopeTime(x, 0.0, 10.0, sampleRate); }

// Compares the level of 10 ms frames, 480 samples at 48 kHz, with a straight line in dB. Both
// channels count together, so they must be equally long; an incomplete frame at the end is
// dropped.
Envelope envelope(const Stereo& x, int start, double sampleRate)
{
    const int frame = static_cast<int>(0.01 * sampleRate);
    std::vector<double> level;
    for (int n = start; n + frame <= static_cast<int>(x.left.size()); n += frame)
        level.push_back(10.0 * std::log10(std::max(energy(x.left, n, frame) + energy(x.right, n, frame), 1e-300)));
    const double peak = level.empty() ? 0.0 : *std::max_element(level.begin(), level.end());
    std::size_t count = level.size();
    // Cuts only from the end, back to the last frame within 45 dB of the peak. A deep gap inside
    // the decay stays in, since such gaps are what worstDip is to find.
    while (count > 0 && level[count - 1] < peak - 45.0)
        --count;
    level.resize(count);
    Envelope e;
    // A line through two points fits exactly and says nothing about evenness, so the figures keep
    // their initial values.
    if (count < 3)
        return e;
    double st = 0, sy = 0, stt = 0, sty = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i);
        st += t;
        sy += level[i];
        stt += t * t;
        sty += t * level[i];
    }
    const double m = static_cast<double>(count);
    // Time is counted in frames here, so the slope is in dB per frame; it serves only to find the
    // residuals.
    const double slope = (m * sty - st * sy) / (m * stt - st * st);
    const double offset = (sy - slope * st) / m;
    std::vector<double> residual(count);
    double sum2 = 0.0;
    for (std::size_t i = 0; i < count; ++i)
    {
        residual[i] = level[i] - (offset + slope * static_cast<double>(i));
        sum2 += residual[i] * residual[i];
        // Only frames below the line count, as a positive number of dB: a residual of -2.5 makes
        // the dip 2.5.
        e.worstDip = std::max(e.worstDip, -residual[i]);
    }
    e.rmsDeviation = std::sqrt(sum2 / m);
    // Looks for bursts that return at a steady interval, from 5 to 40 frames or 50 to 400 ms.
    // Shorter lags are left out because neighbouring frames resemble each other anyway.
    for (std::size_t lag = 5; lag <= 40 && lag < count; ++lag)
    {
        double r = 0.0;
        for (std::size_t i = 0; i + lag < count; ++i)
            r += residual[i] * residual[i + lag];
        // Dividing by the sum of squares gives 1 for a perfect repeat at lag zero. The floor
        // matters when the levels lie exactly on the line and that sum is 0.
        r /= std::max(sum2, 1e-300);
        if (r > e.autocorrelation)
        {
            e.autocorrelation = r;
            e.lag = 0.01 * static_cast<double>(lag);
        }
    }
    return e;
}

// Filters both channels to the octave from 500 to 1000 Hz, whose geometric centre is 707 Hz, and
// joins them from the first arrival on. The onset is taken from the unfiltered samples, because
// the filter smears the start.
std::vector<double> midOctaveOfBoth(const Stereo& x, double sampleRate)
{
    const auto l = octaveBand(x.left, 707.0, sampleRate), r = octaveBand(x.right, 707.0, sampleRate);
    const auto onset = static_cast<std::size_t>(std::min(firstArrival(x.left), firstArrival(x.right)));
    std::vector<double> both;
    // The root of the summed squares becomes the plain sum of both energies once schroederCurve()
    // squares it. Adding the samples themselves would let opposite phases cancel.
    for (std::size_t n = onset; n < l.size(); ++n)
        both.push_back(std::sqrt(l[n] * l[n] + r[n] * r[n]));
    return both;
}

// The envelope is taken from the full-band response and starts 30 ms after the first arrival,
// which keeps the direct sound out of the line. The two decay times come from the mid octave and
// start at the arrival itself.
DecayShape decayShape(const Stereo& x, double sampleRate)
{
    const int onset = std::min(firstArrival(x.left), firstArrival(x.right));
    const auto band = midOctaveOfBoth(x, sampleRate);
    return { envelope(x, onset + static_cast<int>(0.03 * sampleRate), sampleRate), earlyDecayTime(band, sampleRate),
             reverbTime(band, 30.0, sampleRate) };
}

// Returns the first sample louder than the given fraction of the peak, so the result does not
// depend on the overall level. The comparison is strict, so a silent or empty response finds no
// sample and gives -1.
int firstArrival(const std::vector<double>& x, double threshold)
{
    double peak = 0.0;
    for (double v : x)
        peak = std::max(peak, std::abs(v));
    for (std::size_t i = 0; i < x.size(); ++i)
        if (std::abs(x[i]) > threshold * peak)
            return static_cast<int>(i);
    return -1;
}

// Measures how far the samples around the centre resemble Gaussian noise: the weighted share of
// them beyond one standard deviation, divided by the share in such noise, about 0.317. Dense
// reverberation comes out near 1; a few separate echoes raise sigma while few samples exceed it,
// so the result is lower.
double echoDensity(const std::vector<double>& x, int centre, double windowSeconds)
{
    const int half = static_cast<int>(windowSeconds * rate / 2);
    double wsum = 0, power = 0;
    for (int k = -half; k <= half; ++k)
    {
        // Weights fall from 1 at the centre towards the edges; the + 1 keeps the outermost ones
        // just above zero.
        const double w = 0.5 + 0.5 * std::cos(std::numbers::pi * k / (half + 1));
        // Near either end of the response the window repeats the first or last sample instead of
        // reading outside the vector, which must not be empty.
        const double v = x[static_cast<std::size_t>(std::clamp(centre + k, 0, static_cast<int>(x.size()) - 1))];
        wsum += w;
        power += w * v * v;
    }
    const double sigma = std::sqrt(power / wsum);
    double beyond = 0;
    for (int k = -half; k <= half; ++k)
    {
        const double w = 0.5 + 0.5 * std::cos(std::numbers::pi * k / (half + 1));
        const double v = x[static_cast<std::size_t>(std::clamp(centre + k, 0, static_cast<int>(x.size()) - 1))];
        if (std::abs(v) > sigma)
            beyond += w;
    }
    return beyond / wsum / std::erfc(1.0 / std::numbers::sqrt2);
}

// Gives the standard deviation, in dB, of the bins between low and high about their local trend,
// so that ringing modes show as a large figure.
double spectralDeviation(const std::vector<double>& x, int start, int length, double low, double high)
{
    // A direct DFT over the bins of 100 Hz .. 10 kHz (with a third of an octave's margin for the trend).
    const double binHz = rate / length;
    // The computed range reaches a sixth of an octave past each limit, so 100 Hz becomes about 89
    // Hz and 10 kHz about 11.2 kHz. The bins at the limits then have neighbours on both sides for
    // their trend.
    const int first = static_cast<int>(low / std::pow(2.0, 1.0 / 6.0) / binHz);
    const int last = static_cast<int>(high * std::pow(2.0, 1.0 / 6.0) / binHz) + 1;
    std::vector<double> windowed(static_cast<std::size_t>(length));
    // The window fades the piece in and out; cut off sharply, a strong bin would leak into its
    // neighbours and hide the dips between them.
    for (int n = 0; n < length; ++n)
        windowed[static_cast<std::size_t>(n)] =
            x[static_cast<std::size_t>(start + n)] * (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * n / length));
    std::vector<double> power(static_cast<std::size_t>(last + 1), 0.0);
    for (int k = first; k <= last; ++k)
    {
        // Goertzel recursion for bin k.
        const double w = 2.0 * std::numbers::pi * k / length;
        const double c = 2.0 * std::cos(w);
        double s1 = 0, s2 = 0;
        for (double v : windowed)
        {
            const double s = v + c * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        // The last two states give the squared magnitude directly, without the phase. No scaling
        // is needed, as a constant factor only shifts all levels in dB and drops out against the
        // trend.
        power[static_cast<std::size_t>(k)] = s1 * s1 + s2 * s2 - c * s1 * s2;
    }
    // The trend at each bin: a straight line in dB over log frequency, fitted to the bins within a
    // sixth of an octave on either side, so that a steep spectral slope does not count as deviation.
    std::vector<double> db(power.size(), 0.0), lf(power.size(), 0.0);
    for (int k = first; k <= last; ++k)
    {
        db[static_cast<std::size_t>(k)] = 10.0 * std::log10(std::max(power[static_cast<std::size_t>(k)], 1e-300));
        lf[static_cast<std::size_t>(k)] = std::log2(std::max(k, 1) * binHz);
    }
    double sum = 0, sum2 = 0;
    int count = 0;
    for (int k = first; k <= last; ++k)
    {
        const double f = k * binHz;
        // The margin bins serve only the fits of others and are not counted themselves.
        if (f < low || f > high)
            continue;
        // For a bin at 1000 Hz the fit covers about 891 to 1122 Hz, cut to the bins that were
        // computed.
        const int lo = std::max(first, static_cast<int>(f / std::pow(2.0, 1.0 / 6.0) / binHz));
        const int hi = std::min(last, static_cast<int>(f * std::pow(2.0, 1.0 / 6.0) / binHz));
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        const double n = hi - lo + 1;
        for (int j = lo; j <= hi; ++j)
        {
            const double x = lf[static_cast<std::size_t>(j)], y = db[static_cast<std::size_t>(j)];
            sx += x;
            sy += y;
            sxx += x * x;
            sxy += x * y;
        }
        // At low frequencies the range may hold a single bin, which leaves the divisor at 0. The
        // trend is then that bin's own level, and its deviation is 0.
        const double slope = n * sxx - sx * sx > 0 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 0.0;
        const double trend = (sy - slope * sx) / n + slope * lf[static_cast<std::size_t>(k)];
        const double d = db[static_cast<std::size_t>(k)] - trend;
        sum += d;
        sum2 += d * d;
        ++count;
    }
    // The mean deviation is taken out before the root, so what is left is the spread and not a
    // constant offset from the trend.
    const double m = sum / count;
    return std::sqrt(sum2 / count - m * m);
}

// Correlation at lag zero, without removing the means: 1 for equal shapes, -1 for inverted ones,
// whatever their levels. With b twice a, the sums are 2, 1 and 4 times the energy of a, and 2 /
// sqrt(4) is 1. Both ranges need some energy, or the divisor is 0.
double correlation(const std::vector<double>& a, const std::vector<double>& b, int start, int length)
{
    double ab = 0, aa = 0, bb = 0;
    for (int n = start; n < start + length; ++n)
    {
        ab += a[static_cast<std::size_t>(n)] * b[static_cast<std::size_t>(n)];
        aa += a[static_cast<std::size_t>(n)] * a[static_cast<std::size_t>(n)];
        bb += b[static_cast<std::size_t>(n)] * b[static_cast<std::size_t>(n)];
    }
    return ab / std::sqrt(aa * bb);
}

// A plain sum of squares, not divided by the length, so only ranges of equal length compare
// directly, as the frames in envelope() do.
double energy(const std::vector<double>& x, int start, int length)
{
    double e = 0;
    for (int n = start; n < start + length; ++n)
        e += x[static_cast<std::size_t>(n)] * x[static_cast<std::size_t>(n)];
    return e;
}
} // namespace measures
