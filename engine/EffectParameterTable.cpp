/*
 * Builds the parameter lists of the effect blocks and the mixers, one row per parameter with its
 * range, step, default and text kind. For an effect block, one helper per unit appends to a shared
 * vector, so the order of the calls and of the push_backs is the registration order. The post flag
 * adds rows for the exciter's mono input and the auto panner, and lengthens the gate's trigger
 * list. Rows carry bare ids, and rowDefault searches a finished list by such an id.
 */
#include "EffectParameterTable.h"

#include <algorithm>

namespace q5
{
namespace
{
using enum EffectParamType;
using enum EffectTextKind;

// Divided by 100 this is 1/256, the spacing at which Exciter::setLevel tells levels apart.
constexpr float excStep = 0.390625f; // 200 / 512

// The row keeps the text pointers, not copies of the text, so pass string literals or other text
// that outlives the rows. Leave choices empty unless the type is Choice.
EffectParameterRow row(const char* id, const char* label, const char* group, EffectParamType type, float lo, float hi,
                       float step, float def, EffectTextKind kind, std::vector<const char*> choices = {})
{
    return { id, label, group, type, lo, hi, step, def, kind, std::move(choices) };
}

// Appends both levels before both phases, so the order is level1, level2, phase1, phase2 and not
// channel by channel. The switches start at 0, which leaves the levels positive; a level of 70
// with its switch at 1 is read as -0.7.
void addLevelPhasePair(std::vector<EffectParameterRow>& rows, const char* level1, const char* level2,
                       const char* phase1, const char* phase2, const char* label, const char* group, float defaultValue,
                       float maximum)
{
    rows.push_back(row(level1, label, group, Float, 0.0f, maximum, levelStep, defaultValue, Level));
    rows.push_back(row(level2, label, group, Float, 0.0f, maximum, levelStep, defaultValue, Level));
    rows.push_back(row(phase1, label, group, Bool, 0.0f, 1.0f, 1.0f, 0.0f, Plain));
    rows.push_back(row(phase2, label, group, Bool, 0.0f, 1.0f, 1.0f, 0.0f, Plain));
}

void addPhaseShifterRows(std::vector<EffectParameterRow>& rows)
{
    const char* group = "PHASE SHIFTER";
    rows.push_back(row("phsRate", "LFO freq", group, Float, 0.1f, 20.0f, 0.01f, 0.5f, Hertz));
    rows.push_back(row("phsDepth", "depth", group, Float, 0.0f, 100.0f, levelStep, 0.0f, Percent));
    rows.push_back(row("phsDepthMax", "depth:limit max", group, Float, 0.0f, 100.0f, levelStep, 70.0f, Percent));
    // The maximum of 99.9 is read as 0.999, which keeps the resonance just under unity; the direct
    // and effect levels may reach 1.0.
    addLevelPhasePair(rows, "phsReso1", "phsReso2", "phsResoPh1", "phsResoPh2", "resonance", group, 30.0f, 99.9f);
    addLevelPhasePair(rows, "phsDir1", "phsDir2", "phsDirPh1", "phsDirPh2", "direct", group, 100.0f, 100.0f);
    addLevelPhasePair(rows, "phsEff1", "phsEff2", "phsEffPh1", "phsEffPh2", "effect", group, 70.0f, 100.0f);
}

void addFlangerRows(std::vector<EffectParameterRow>& rows)
{
    const char* group = "FLANGER";
    rows.push_back(row("flgRate", "LFO freq", group, Float, 0.1f, 20.0f, 0.01f, 0.3f, Hertz));
    rows.push_back(row("flgDepth", "depth", group, Float, 0.0f, 100.0f, levelStep, 0.0f, Percent));
    rows.push_back(row("flgDepthMax", "depth:limit max", group, Float, 0.0f, 100.0f, levelStep, 100.0f, Percent));
    // One feedback setting serves both channels, so its level and phase are single rows instead of
    // a pair. The level has the same 99.9 ceiling as the phase shifter's resonance.
    rows.push_back(row("flgFb", "feedback level", group, Float, 0.0f, 99.9f, levelStep, 40.0f, Level));
    rows.push_back(row("flgFbPh", "feedback phase", group, Bool, 0.0f, 1.0f, 1.0f, 0.0f, Plain));
    addLevelPhasePair(rows, "flgIn1", "flgIn2", "flgInPh1", "flgInPh2", "input", group, 100.0f, 100.0f);
    addLevelPhasePair(rows, "flgDir1", "flgDir2", "flgDirPh1", "flgDirPh2", "direct", group, 100.0f, 100.0f);
    addLevelPhasePair(rows, "flgEff1", "flgEff2", "flgEffPh1", "flgEffPh2", "effect", group, 70.0f, 100.0f);
}

// The ranges match the tables in EqTables.h: -12 to 12 in steps of 0.1 gives the 241 entries of
// eqGainTable, q 0 to 7 the 8 entries of eqQOffsets, and the peak starts at 16 because
// eqCosineTable does. A wider range here would go past what those tables cover.
void addStereoEqRows(std::vector<EffectParameterRow>& rows)
{
    const char* group = "STEREO EQ";
    const char* ids[2][7] = {
        { "seqBassB1", "seqBassG1", "seqTrebB1", "seqTrebG1", "seqPeqB1", "seqPeqG1", "seqPeqQ1" },
        { "seqBassB2", "seqBassG2", "seqTrebB2", "seqTrebG2", "seqPeqB2", "seqPeqG2", "seqPeqQ2" },
    };
    for (const auto& channel : ids)
    {
        // Frequency index i stands for 1000 x 2^((i - 40) / 6) Hz, six steps to the octave: the
        // default 34 is 500 Hz, the treble's 54 is about 5040 Hz and the peak's 40 is 1000 Hz.
        rows.push_back(row(channel[0], "bass freq", group, Int, 4, 56, 1, 34, FrequencyIndex));
        rows.push_back(row(channel[1], "bass level", group, Float, -12, 12, 0.1f, 0, GainDb));
        rows.push_back(row(channel[2], "treble freq", group, Int, 32, 65, 1, 54, FrequencyIndex));
        rows.push_back(row(channel[3], "treble level", group, Float, -12, 12, 0.1f, 0, GainDb));
        rows.push_back(row(channel[4], "PEQ freq", group, Int, 16, 65, 1, 40, FrequencyIndex));
        rows.push_back(row(channel[5], "PEQ level", group, Float, -12, 12, 0.1f, 0, GainDb));
        rows.push_back(row(channel[6], "PEQ q", group, Int, 0, 7, 1, 2, BandwidthQ));
    }
}

// Level and shelves exist per channel. The two PEQs have no channel number because Exciter runs
// them one after the other on its single mono signal; stereo mode does not use them.
void addExciterRows(std::vector<EffectParameterRow>& rows, bool isPost)
{
    const char* group = "EXCITER";
    const char* ids[2][5] = {
        { "excLvl1", "excBassB1", "excBassG1", "excTrebB1", "excTrebG1" },
        { "excLvl2", "excBassB2", "excBassG2", "excTrebB2", "excTrebG2" },
    };
    for (const auto& channel : ids)
    {
        // The level runs both ways around 0. The default 0 lies exactly on step 256 of 512, the
        // one step at which Exciter::setLevel switches the effect off.
        rows.push_back(row(channel[0], "exciter level", group, Float, -100, 100, excStep, 0, Percent));
        rows.push_back(row(channel[1], "bass freq", group, Int, 4, 56, 1, 34, FrequencyIndex));
        rows.push_back(row(channel[2], "bass level", group, Float, -12, 12, 0.1f, 0, GainDb));
        rows.push_back(row(channel[3], "treble freq", group, Int, 32, 65, 1, 54, FrequencyIndex));
        rows.push_back(row(channel[4], "treble level", group, Float, -12, 12, 0.1f, 0, GainDb));
    }
    rows.push_back(row("excP1B", "PEQ1 freq", group, Int, 16, 65, 1, 40, FrequencyIndex));
    rows.push_back(row("excP1G", "PEQ1 level", group, Float, -12, 12, 0.1f, 0, GainDb));
    rows.push_back(row("excP1Q", "PEQ1 q", group, Int, 0, 7, 1, 2, BandwidthQ));
    rows.push_back(row("excP2B", "PEQ2 freq", group, Int, 16, 65, 1, 40, FrequencyIndex));
    rows.push_back(row("excP2G", "PEQ2 level", group, Float, -12, 12, 0.1f, 0, GainDb));
    rows.push_back(row("excP2Q", "PEQ2 q", group, Int, 0, 7, 1, 2, BandwidthQ));
    if (isPost)
        addLevelPhasePair(rows, "excIn1", "excIn2", "excInPh1", "excInPh2", "input (mono)", group, 100.0f, 100.0f);
}

void addGateRows(std::vector<EffectParameterRow>& rows, bool isPost)
{
    const char* group = "GATE";
    std::vector<const char*> triggers{ "ch1", "ch2", "ch1+ch2" };
    // The longer list also starts with ch1, ch2 and their sum, so the default index 2 below
    // selects a sum of both channels in either block.
    if (isPost)
        triggers = { "pre ch1", "pre ch2", "pre ch1+ch2", "post ch1", "post ch2", "post ch1+ch2" };
    rows.push_back(row("gteThresh", "threshold", group, Float, 0, 100, levelStep, 5, Percent));
    rows.push_back(row("gteFloor", "floor", group, Float, 0, 100, 0.1f, 0, Percent));
    rows.push_back(row("gteAttack", "attack", group, Float, 0, 500, 0.1f, 1, Milliseconds));
    rows.push_back(row("gteRelease", "release", group, Float, 0, 5000, 1, 80, Milliseconds));
    // A choice takes its valid indices from the length of its list, here 0..2 or 0..5, so range
    // and step are left at 0.
    rows.push_back(row("gteTrig", "trigger select", group, Choice, 0, 0, 0, 2, Plain, triggers));
    rows.push_back(row("gteHyst", "hysterisis level", group, Float, 0, 100, levelStep, 0, Percent));
    rows.push_back(row("gtePd1", "predelay", group, Int, 0, 10, 1, 0, Plain));
    rows.push_back(row("gtePd2", "predelay", group, Int, 0, 10, 1, 0, Plain));
}

void addAutoPannerRows(std::vector<EffectParameterRow>& rows)
{
    const char* group = "AUTO PANNER";
    rows.push_back(row("apnRate", "LFO freq", group, Float, 0.1f, 20.0f, 0.01f, 0.5f, Hertz));
    rows.push_back(
        row("apnWave", "wave", group, Choice, 0, 0, 0, 0, Plain, { "Sin", "Triangle", "Special1", "Special2" }));
    // The default limits of 0 and 100 span the whole panning range.
    rows.push_back(row("apnMin", "autopan limit min", group, Float, 0, 100, levelStep, 0, Percent));
    rows.push_back(row("apnMax", "autopan limit max", group, Float, 0, 100, levelStep, 100, Percent));
    rows.push_back(row("apnPh1", "phase", group, Bool, 0, 1, 1, 0, Plain));
    rows.push_back(row("apnPh2", "phase", group, Bool, 0, 1, 1, 0, Plain));
    // The value is the index into this list, so inserting or reordering entries changes what a
    // stored index selects. Index 0 is "off", the default.
    rows.push_back(row("apnTrig", "trigger select", group, Choice, 0, 0, 0, 0, Plain,
                       { "off", "pre ch1", "pre ch2", "post ch1", "post ch2", "MIDI note on" }));
    rows.push_back(row("apnTrThr", "trigger threshold", group, Float, 0, 100, levelStep, 100, Percent));
    // The step begins at 1 and so cannot be zero, while the start point covers the 360 values
    // 0..359.
    rows.push_back(row("apnStep", "LFO step", group, Int, 1, 360, 1, 360, Plain));
    rows.push_back(row("apnStart", "LFO start point", group, Int, 0, 359, 1, 0, Plain));
}

} // namespace

// Gives 70 rows for "pre" and 84 for "post". The four extra exciter rows sit before the gate's
// rows, so from there on the same position means different parameters in the two lists; find rows
// by id, not by position.
std::vector<EffectParameterRow> effectParameterRows(bool isPost)
{
    std::vector<EffectParameterRow> rows;
    addPhaseShifterRows(rows);
    addFlangerRows(rows);
    addStereoEqRows(rows);
    addExciterRows(rows, isPost);
    addGateRows(rows, isPost);
    if (isPost)
        addAutoPannerRows(rows);
    return rows;
}

std::vector<EffectParameterRow> mixerParameterRows()
{
    std::vector<EffectParameterRow> rows;
    for (int n = 0; n < 2; ++n)
    {
        const bool first = n == 0;
        rows.push_back(row(first ? "lvl1" : "lvl2", "Level", "", Float, 0.0f, 100.0f, 0.1f, 100.0f, Percent));
        // The pans start at opposite ends, channel 1 at 0 and channel 2 at 100, while level and
        // phase have the same defaults on both channels.
        rows.push_back(
            row(first ? "pan1" : "pan2", "Pan", "", Float, 0.0f, 100.0f, 0.1f, first ? 0.0f : 100.0f, Percent));
        rows.push_back(row(first ? "phase1" : "phase2", "Phase", "", Bool, 0.0f, 1.0f, 1.0f, 0.0f, Plain));
    }
    return rows;
}

float rowDefault(const std::vector<EffectParameterRow>& rows, std::string_view id) noexcept
{
    // Compares the characters, not the pointers, and needs the bare id: "phsDepthMax" gives 70,
    // but "pre_phsDepthMax" matches nothing and gives 0, which looks the same as a real default of
    // 0.
    const auto it = std::find_if(rows.begin(), rows.end(), [id](const EffectParameterRow& r) { return id == r.id; });
    return it == rows.end() ? 0.0f : it->defaultValue;
}
} // namespace q5
