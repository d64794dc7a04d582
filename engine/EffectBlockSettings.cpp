/*
 * Connects the host-side parameters to the units of an effect block in two stages.
 * resolveEffectBlockParameters() builds the ids and looks up each value once, with its default
 * beside it. readEffectType() and readEffectBlockSettings() then work from those results without
 * any text lookup, convert percentages, decibels and switches to the units' own scales, and write
 * them into the block. The isPost flag chosen in the first stage decides in both which parameters
 * exist.
 */
#include "EffectBlockSettings.h"

#include "EffectBlock.h"
#include "EffectParameterTable.h"
#include "ParameterTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace q5
{
// The result holds pointers to the atomics that lookup returns, so these must outlive it.
EffectBlockParameters
resolveEffectBlockParameters(const std::function<const std::atomic<float>*(std::string_view id)>& lookup,
                             std::string_view prefix, bool isPost)
{
    EffectBlockParameters p;
    p.isPost = isPost;
    const std::vector<EffectParameterRow> rows = effectParameterRows(isPost);
    const auto resolve = [&](ResolvedParameter& parameter, std::string_view id)
    {
        // Prefix "pre" and id "phsRate" give "pre_phsRate".
        std::string fullId(prefix);
        fullId += '_';
        fullId += id;
        // Calling an empty std::function would throw, so without a lookup the pointer is null and
        // just the default is set.
        parameter = { lookup ? lookup(fullId) : nullptr, rowDefault(rows, id) };
    };
    const auto resolveLevel = [&](LevelParameter& parameter, std::string_view levelId, std::string_view phaseId)
    {
        resolve(parameter.level, levelId);
        resolve(parameter.phase, phaseId);
    };

    resolve(p.algo, "algo"); // not a row: its default, "Off", is choice 0

    const char* const channelDigit[2] = { "1", "2" };
    resolve(p.phsRate, "phsRate");
    resolve(p.phsDepth, "phsDepth");
    resolve(p.phsDepthMax, "phsDepthMax");
    resolve(p.flgRate, "flgRate");
    resolve(p.flgDepth, "flgDepth");
    resolve(p.flgDepthMax, "flgDepthMax");
    resolveLevel(p.flgFb, "flgFb", "flgFbPh");
    for (int c = 0; c < 2; ++c)
    {
        // Ids count channels from 1 and the arrays from 0: index 0 pairs "phsReso1" with
        // "phsResoPh1".
        const std::string n = channelDigit[c];
        resolveLevel(p.phsReso[c], "phsReso" + n, "phsResoPh" + n);
        resolveLevel(p.phsDir[c], "phsDir" + n, "phsDirPh" + n);
        resolveLevel(p.phsEff[c], "phsEff" + n, "phsEffPh" + n);
        resolveLevel(p.flgIn[c], "flgIn" + n, "flgInPh" + n);
        resolveLevel(p.flgDir[c], "flgDir" + n, "flgDirPh" + n);
        resolveLevel(p.flgEff[c], "flgEff" + n, "flgEffPh" + n);
        resolve(p.seqBassB[c], "seqBassB" + n);
        resolve(p.seqBassG[c], "seqBassG" + n);
        resolve(p.seqTrebB[c], "seqTrebB" + n);
        resolve(p.seqTrebG[c], "seqTrebG" + n);
        resolve(p.seqPeqB[c], "seqPeqB" + n);
        resolve(p.seqPeqG[c], "seqPeqG" + n);
        resolve(p.seqPeqQ[c], "seqPeqQ" + n);
        resolve(p.excLvl[c], "excLvl" + n);
        resolve(p.excBassB[c], "excBassB" + n);
        resolve(p.excBassG[c], "excBassG" + n);
        resolve(p.excTrebB[c], "excTrebB" + n);
        resolve(p.excTrebG[c], "excTrebG" + n);
    }
    resolve(p.excP1B, "excP1B");
    resolve(p.excP1G, "excP1G");
    resolve(p.excP1Q, "excP1Q");
    resolve(p.excP2B, "excP2B");
    resolve(p.excP2G, "excP2G");
    resolve(p.excP2Q, "excP2Q");
    // In the "pre" block these stay unresolved; readExciter() tests the same flag before it reads
    // them.
    if (isPost)
    {
        resolveLevel(p.excIn[0], "excIn1", "excInPh1");
        resolveLevel(p.excIn[1], "excIn2", "excInPh2");
    }

    resolve(p.gteThresh, "gteThresh");
    resolve(p.gteFloor, "gteFloor");
    resolve(p.gteAttack, "gteAttack");
    resolve(p.gteRelease, "gteRelease");
    resolve(p.gteTrig, "gteTrig");
    resolve(p.gteHyst, "gteHyst");
    resolve(p.gtePd[0], "gtePd1");
    resolve(p.gtePd[1], "gtePd2");

    // Likewise absent from "pre", where readEffectBlockSettings() skips readAutoPanner().
    if (isPost)
    {
        resolve(p.apnRate, "apnRate");
        resolve(p.apnWave, "apnWave");
        resolve(p.apnMin, "apnMin");
        resolve(p.apnMax, "apnMax");
        resolve(p.apnPh[0], "apnPh1");
        resolve(p.apnPh[1], "apnPh2");
        resolve(p.apnTrig, "apnTrig");
        resolve(p.apnTrThr, "apnTrThr");
        resolve(p.apnStep, "apnStep");
        resolve(p.apnStart, "apnStart");
    }
    return p;
}

namespace
{
constexpr float maxCoefficient = 0.999969482421875f; // 1 - 2^-15

// Nearest integer, halves away from zero, of a value limited to lo..hi first (the same result as
// limiting afterwards, and no conversion of a value an int cannot hold).
int roundLimited(float v, int lo, int hi) noexcept
{
    // The negated test also sends NaN to the lower limit, so the cast below sees only values that
    // fit an int.
    if (!(v > static_cast<float>(lo)))
        return lo;
    if (v >= static_cast<float>(hi))
        return hi;
    return static_cast<int>(std::round(v));
}

// Index values far beyond every table: the coefficient functions limit them again.
constexpr int indexLimit = 1 << 20;

// Serves the Q settings as well, which are table indices too.
int frequencyIndex(const ResolvedParameter& p) noexcept { return roundLimited(p.read(), -indexLimit, indexLimit); }

int gainIndex(const ResolvedParameter& dB) noexcept
{
    // Gains count in tenths of a decibel from -12 dB: -12 gives 0, 0 gives 120 and 3.5 gives 155.
    return roundLimited(dB.read() * 10.0f, -indexLimit, indexLimit) + 120;
}

float sign(const ResolvedParameter& phase) noexcept { return phase.read() >= 0.5f ? -1.0f : 1.0f; }

// A level of 50 with the phase switch on gives -0.5.
float levelWithPhase(const LevelParameter& p) noexcept { return p.level.read() * 0.01f * sign(p.phase); }

// The gate's level scale: a percentage as a whole number of 1024ths.
std::int64_t gateLevelSteps(float v) noexcept
{
    // Adding 0.5 before the truncating cast rounds to the nearest step: 50 % gives 512.5 and so
    // 512. NaN fails both comparisons below and gives 0.
    const float x = v * 0.01f * 1024.0f + 0.5f;
    if (x >= 1024.0f)
        return 1024;
    return x > 0.0f ? static_cast<std::int64_t>(x) : 0;
}

void readPhaseShifter(PhaseShifter& ps, const EffectBlockParameters& p) noexcept
{
    ps.rate = p.phsRate.read();
    // The maximum caps the depth, and the centre takes what is left below full scale, so centre +
    // depth cannot pass maxCoefficient. A maximum of 80 and a depth of 50 give m = 0.8, depth 0.5
    // and a centre just under 0.2.
    const float m = std::min(std::max(p.phsDepthMax.read(), 0.0f) * 0.01f, maxCoefficient);
    ps.depth = std::min(m, std::max(p.phsDepth.read(), 0.0f) * 0.01f);
    ps.centre = maxCoefficient - m;
    for (int c = 0; c < 2; ++c)
    {
        ps.feedback[c] = levelWithPhase(p.phsReso[c]);
        ps.direct[c] = levelWithPhase(p.phsDir[c]);
        ps.effect[c] = levelWithPhase(p.phsEff[c]);
    }
}

void readFlanger(Flanger& fl, const EffectBlockParameters& p) noexcept
{
    fl.rate = p.flgRate.read();
    const float depth = p.flgDepth.read();
    fl.depth = std::min(depth * 0.01f, maxCoefficient);
    // Here the maximum is the top of the swing: 80 with a depth of 30 gives centre 0.5 and depth
    // 0.3, which add up to 0.8. A depth above the maximum makes the centre negative, as 30 with 80
    // gives -0.5.
    fl.centre = std::clamp((p.flgDepthMax.read() - depth) * 0.01f, -maxCoefficient, maxCoefficient);
    fl.feedback = levelWithPhase(p.flgFb);
    fl.inputL = levelWithPhase(p.flgIn[0]);
    fl.inputR = levelWithPhase(p.flgIn[1]);
    fl.directL = levelWithPhase(p.flgDir[0]);
    fl.directR = levelWithPhase(p.flgDir[1]);
    fl.effectL = levelWithPhase(p.flgEff[0]);
    fl.effectR = levelWithPhase(p.flgEff[1]);
}

void readStereoEq(StereoEq& eq, const EffectBlockParameters& p) noexcept
{
    for (int c = 0; c < 2; ++c)
    {
        eq.setLowShelf(c, frequencyIndex(p.seqBassB[c]), gainIndex(p.seqBassG[c]));
        eq.setPeak(c, frequencyIndex(p.seqPeqB[c]), gainIndex(p.seqPeqG[c]), frequencyIndex(p.seqPeqQ[c]));
        eq.setHighShelf(c, frequencyIndex(p.seqTrebB[c]), gainIndex(p.seqTrebG[c]));
    }
}

void readExciter(Exciter& ex, const EffectBlockParameters& p) noexcept
{
    for (int c = 0; c < 2; ++c)
    {
        // Levels here have no phase switch, so they go in without a sign.
        ex.setLevel(c, p.excLvl[c].read() * 0.01f);
        ex.setLowShelf(c, frequencyIndex(p.excBassB[c]), gainIndex(p.excBassG[c]));
        ex.setHighShelf(c, frequencyIndex(p.excTrebB[c]), gainIndex(p.excTrebG[c]));
    }
    ex.setPeak(0, frequencyIndex(p.excP1B), gainIndex(p.excP1G), frequencyIndex(p.excP1Q));
    ex.setPeak(1, frequencyIndex(p.excP2B), gainIndex(p.excP2G), frequencyIndex(p.excP2Q));
    // The "pre" block keeps the weights 1 and 0: its mono exciter takes channel 1 alone.
    if (p.isPost)
        for (int c = 0; c < 2; ++c)
            ex.monoWeight[c] = levelWithPhase(p.excIn[c]);
}

void readGate(NoiseGate& gate, const EffectBlockParameters& p) noexcept
{
    // One step of 1024 is 2^21, so 50 % becomes 512 * 2^21 = 2^30. Full scale, 2^31, no longer
    // fits 32 signed bits, hence the 64-bit type.
    constexpr std::int64_t levelUnit = std::int64_t{ 1 } << 21;
    gate.threshold = gateLevelSteps(p.gteThresh.read()) * levelUnit; // 100 % is 2^31: never reached
    gate.floor = p.gteFloor.read() * 0.01f;
    gate.setAttackMs(p.gteAttack.read());
    gate.setReleaseMs(p.gteRelease.read());
    // "pre" offers channel 1, 2 or both of its own input; "post" adds its own input to the key's.
    const int c = roundLimited(p.gteTrig.read(), 0, p.isPost ? 5 : 2);
    // The choice packs two settings: 4 means detector mode 1 with the block's own input added.
    // "pre" stops at 2, so its flag stays false.
    gate.detectorMode = c % 3;
    gate.keyFromOwnInput = c >= 3;
    // Unlike the threshold, full hysteresis is held at 2^31 - 1.
    gate.hysteresis = std::min(gateLevelSteps(p.gteHyst.read()) * levelUnit, std::int64_t{ 2147483647 });
    for (int ch = 0; ch < 2; ++ch)
        gate.delaySamples[ch] = roundLimited(p.gtePd[ch].read(), 0, 10);
}

void readAutoPanner(AutoPanner& ap, const EffectBlockParameters& p) noexcept
{
    ap.rate = p.apnRate.read();
    ap.curve = roundLimited(p.apnWave.read(), 0, 3);
    ap.limitMax = p.apnMax.read() * 0.01f;
    ap.limitMin = p.apnMin.read() * 0.01f;
    ap.crossPolarity[0] = sign(p.apnPh[0]);
    ap.crossPolarity[1] = sign(p.apnPh[1]);
    // Both setters may run on every read, because they restart the sweep only when the mode or the
    // start point differs. A threshold of 100 % becomes 1.0, which no signal can trigger.
    ap.setTrigger(roundLimited(p.apnTrig.read(), 0, 5), p.apnTrThr.read() * 0.01f);
    ap.setLfo(roundLimited(p.apnStep.read(), -indexLimit, indexLimit),
              roundLimited(p.apnStart.read(), -indexLimit, indexLimit));
}
} // namespace

// Returns the type without applying it; the caller has to pass it to setType(), as
// readEffectBlockSettings() leaves the type alone.
int readEffectType(const EffectBlockParameters& parameters) noexcept
{
    return roundLimited(parameters.algo.read(), 0, 7);
}

// Writes the settings of idle units too, so that a change of type finds them up to date.
void readEffectBlockSettings(EffectBlock& block, const EffectBlockParameters& parameters) noexcept
{
    readPhaseShifter(block.phaseShifter, parameters);
    readFlanger(block.flanger, parameters);
    readStereoEq(block.stereoEq, parameters);
    readExciter(block.exciter, parameters);
    readGate(block.gate, parameters);
    if (parameters.isPost)
        readAutoPanner(block.autoPanner, parameters);
}
} // namespace q5
