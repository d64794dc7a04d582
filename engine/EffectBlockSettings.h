#pragma once

#include "ParameterTable.h"

#include <atomic>
#include <functional>
#include <string_view>

namespace q5
{
class EffectBlock;

// A level and its phase switch: read as level x 0.01, negated when the switch is at 0.5 or more.
struct LevelParameter
{
    ResolvedParameter level;
    ResolvedParameter phase;
};

// Every parameter of one effect block. Index [0] is channel 1, [1] channel 2. The exciter's mono
// input pair and the auto panner exist for "post" only and stay unresolved for "pre".
struct EffectBlockParameters
{
    bool isPost = false;
    ResolvedParameter algo;

    ResolvedParameter phsRate, phsDepth, phsDepthMax;
    LevelParameter phsReso[2], phsDir[2], phsEff[2];

    ResolvedParameter flgRate, flgDepth, flgDepthMax;
    LevelParameter flgFb, flgIn[2], flgDir[2], flgEff[2];

    ResolvedParameter seqBassB[2], seqBassG[2], seqTrebB[2], seqTrebG[2], seqPeqB[2], seqPeqG[2], seqPeqQ[2];

    ResolvedParameter excLvl[2], excBassB[2], excBassG[2], excTrebB[2], excTrebG[2];
    ResolvedParameter excP1B, excP1G, excP1Q, excP2B, excP2G, excP2Q;
    LevelParameter excIn[2];

    ResolvedParameter gteThresh, gteFloor, gteAttack, gteRelease, gteTrig, gteHyst, gtePd[2];

    ResolvedParameter apnRate, apnWave, apnMin, apnMax, apnPh[2], apnTrig, apnTrThr, apnStep, apnStart;
};

// Message thread: looks up every id of the block, prefix + "_" + descriptor id ("pre_phsRate",
// "post_apnStart", "pre_algo"), through the processor's lookup (null for an unknown id).
EffectBlockParameters
resolveEffectBlockParameters(const std::function<const std::atomic<float>*(std::string_view id)>& lookup,
                             std::string_view prefix, bool isPost);

// Audio thread: the block type from "_algo", rounded and limited to 0..7.
int readEffectType(const EffectBlockParameters& parameters) noexcept;

// Audio thread: writes every unit's settings from the current values, whatever the block's type.
void readEffectBlockSettings(EffectBlock& block, const EffectBlockParameters& parameters) noexcept;
} // namespace q5
