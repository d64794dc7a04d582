#include "ToneAllowances.h"

#include <algorithm>
#include <iterator>

namespace
{
struct Allowance
{
    const char* code;
    double limitDb;
};

// Printed by `presetcheck --allowances`.
constexpr Allowance allowances[] = {
    { "P004", 7.5 }, // Gate, 14637 Hz
    { "P007", 7.5 }, // Mono-ST Gate/Gate, 797 Hz
    { "P035", 6.0 }, // Room 0.60 sec, 14062 Hz
    { "P040", 6.0 }, // Room 3.44 sec, 9059 Hz
    { "P043", 5.5 }, // Room 0.12 sec, 14719 Hz
    { "P071", 5.5 }, // Early Ref, 2250 Hz
    { "P076", 6.0 }, // Mono-ST Delay 1/Plate, 3598 Hz
    { "P080", 8.5 }, // Mono-ST Delay 1/Early Ref, 4688 Hz
    { "P081", 6.5 }, // Mono-ST Gate/Plate, 13629 Hz
    { "P082", 5.5 }, // Mono-ST Delay 2/Delay 2, 5930 Hz
    { "P083", 5.5 }, // Mono-ST Delay 2/Plate, 2918 Hz
    { "P090", 7.5 }, // Mono-ST Delay 1/Plate, 797 Hz
    { "P095", 7.5 }, // Early Ref, 6094 Hz
    { "P097", 5.5 }, // Mono-ST Plate/Early Ref, 3082 Hz
    { "P100", 5.5 }, // Room 0.80 sec, 17332 Hz
    { "U001", 7.0 }, // Gate, 5391 Hz
    { "U002", 6.5 }, // Plate 6.0 sec, 5660 Hz
    { "U007", 7.5 }, // Mono-ST Delay 1/Early Ref, 14824 Hz
    { "U017", 6.5 }, // Mono-ST Plate/Plate, 2355 Hz
    { "U040", 6.0 }, // Mono-ST Early Ref/Plate, 2355 Hz
    { "U041", 8.5 }, // Mono-ST Delay 1/Early Ref, 562 Hz
};
} // namespace

double toneLimitDb(const std::string& presetCode)
{
    const auto found = std::find_if(std::begin(allowances), std::end(allowances),
                                    [&](const Allowance& a) { return presetCode == a.code; });
    return found != std::end(allowances) ? found->limitDb : toneGoalDb;
}
