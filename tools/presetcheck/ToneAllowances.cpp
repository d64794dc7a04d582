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
    { "P024", 7.5 }, // Hall 6.5 sec, 3680 Hz
    { "P027", 7.0 }, // Hall 12.0 sec, 2953 Hz
    { "P028", 7.5 }, // Hall 3.2 sec, 14848 Hz
    { "P033", 6.5 }, // Hall 5.5 sec, 3680 Hz
    { "P035", 6.0 }, // Room 0.60 sec, 14062 Hz
    { "P036", 5.5 }, // Room 0.28 sec, 14836 Hz
    { "P037", 5.5 }, // Room 0.32 sec, 15094 Hz
    { "P040", 5.5 }, // Room 3.44 sec, 14625 Hz
    { "P042", 9.0 }, // Room 0.20 sec, 13359 Hz
    { "P043", 9.0 }, // Room 0.16 sec, 13359 Hz
    { "P044", 5.5 }, // Room 0.36 sec, 3680 Hz
    { "P045", 7.5 }, // Room 1.80 sec, 2168 Hz
    { "P057", 7.5 }, // Plate 6.0 sec, 3738 Hz
    { "P071", 5.5 }, // Early Ref, 2250 Hz
    { "P076", 6.0 }, // Mono-ST Delay 1/Plate, 3598 Hz
    { "P080", 8.5 }, // Mono-ST Delay 1/Early Ref, 4688 Hz
    { "P081", 6.5 }, // Mono-ST Gate/Plate, 13629 Hz
    { "P082", 5.5 }, // Mono-ST Delay 2/Delay 2, 5930 Hz
    { "P083", 5.5 }, // Mono-ST Delay 2/Plate, 2918 Hz
    { "P087", 7.0 }, // Hall 0.8 sec, 1020 Hz
    { "P090", 7.5 }, // Mono-ST Delay 1/Plate, 797 Hz
    { "P095", 7.5 }, // Early Ref, 6094 Hz
    { "P097", 5.5 }, // Mono-ST Plate/Early Ref, 3082 Hz
    { "U001", 7.0 }, // Gate, 5391 Hz
    { "U002", 6.0 }, // Plate 6.0 sec, 797 Hz
    { "U004", 8.0 }, // Hall 15.0 sec, 2953 Hz
    { "U005", 5.5 }, // Hall 7.0 sec, 797 Hz
    { "U007", 7.5 }, // Mono-ST Delay 1/Early Ref, 14824 Hz
    { "U011", 5.5 }, // Hall 2.2 sec, 4219 Hz
    { "U017", 6.5 }, // Mono-ST Plate/Plate, 2355 Hz
    { "U018", 5.5 }, // Plate 2.0 sec, 11344 Hz
    { "U024", 6.5 }, // Plate 0.6 sec, 2438 Hz
    { "U032", 7.0 }, // Plate 2.0 sec, 11309 Hz
    { "U037", 6.0 }, // Plate 4.0 sec, 9000 Hz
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
