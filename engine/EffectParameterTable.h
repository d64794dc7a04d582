#pragma once

#include <string_view>
#include <vector>

namespace q5
{
enum class EffectParamType : int
{
    Float = 0,
    Choice = 1,
    Int = 2,
    Bool = 3
};

enum class EffectTextKind : int
{
    Plain = 0,
    Level = 1,
    FrequencyIndex = 2,
    GainDb = 3,
    BandwidthQ = 4,
    Hertz = 5,
    Milliseconds = 6,
    Percent = 7
};

// Step of the unit's level parameters: 100 / 1024.
inline constexpr float levelStep = 0.09765625f;

// One parameter of an effect block or a mixer, without its prefix ("phsRate" of "pre_phsRate").
// The processor builds its layout from these rows and the engine's readers take their defaults
// from them, so a range or a default is written here only.
struct EffectParameterRow
{
    const char* id;
    const char* label;
    const char* group;
    EffectParamType type;
    float minValue;
    float maxValue;
    float step;
    float defaultValue; // plain value; a choice's index
    EffectTextKind textKind;
    std::vector<const char*> choices;
};

// An effect block's rows in registration order (its "algo" choice is not among them); the
// post block adds the exciter's mono input and the auto panner. Allocates.
std::vector<EffectParameterRow> effectParameterRows(bool isPost);

// The six rows of a mixer: "lvl1", "pan1", "phase1", "lvl2", "pan2", "phase2". Allocates.
std::vector<EffectParameterRow> mixerParameterRows();

// The default plain value of a row by its id (without prefix); 0 for an id not in rows.
float rowDefault(const std::vector<EffectParameterRow>& rows, std::string_view id) noexcept;
} // namespace q5
