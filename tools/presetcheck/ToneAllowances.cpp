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
    { "P002", 8.0 },  // Room 0.60 sec, 363 Hz
    { "P003", 5.5 },  // Plate 2.2 sec, 223 Hz
    { "P004", 7.5 },  // Gate, 14637 Hz
    { "P007", 7.5 },  // Mono-ST Gate/Gate, 797 Hz
    { "P017", 6.5 },  // Hall 1.8 sec, 223 Hz
    { "P024", 7.5 },  // Hall 6.5 sec, 3680 Hz
    { "P027", 6.5 },  // Hall 12.0 sec, 2953 Hz
    { "P028", 7.5 },  // Hall 3.2 sec, 14848 Hz
    { "P033", 8.5 },  // Hall 5.5 sec, 891 Hz
    { "P034", 6.5 },  // Room 1.20 sec, 15410 Hz
    { "P035", 9.5 },  // Room 0.72 sec, 15727 Hz
    { "P036", 6.0 },  // Room 0.40 sec, 15281 Hz
    { "P037", 9.5 },  // Room 0.44 sec, 6703 Hz
    { "P038", 7.0 },  // Room 0.80 sec, 4641 Hz
    { "P039", 6.5 },  // Room 0.88 sec, 14637 Hz
    { "P040", 10.0 }, // Room 3.20 sec, 7383 Hz
    { "P041", 9.5 },  // Room 0.56 sec, 1781 Hz
    { "P042", 11.0 }, // Room 0.24 sec, 6422 Hz
    { "P043", 10.5 }, // Room 0.20 sec, 6703 Hz
    { "P044", 8.0 },  // Room 0.48 sec, 15281 Hz
    { "P045", 8.0 },  // Room 1.80 sec, 2168 Hz
    { "P048", 6.0 },  // Plate 1.4 sec, 14789 Hz
    { "P049", 6.5 },  // Plate 0.9 sec, 15352 Hz
    { "P051", 6.5 },  // Plate 1.8 sec, 10758 Hz
    { "P052", 7.5 },  // Plate 2.2 sec, 11578 Hz
    { "P053", 7.0 },  // Plate 1.2 sec, 7031 Hz
    { "P054", 5.5 },  // Plate 1.8 sec, 3715 Hz
    { "P057", 8.0 },  // Plate 6.0 sec, 14602 Hz
    { "P058", 5.5 },  // Plate 2.5 sec, 13008 Hz
    { "P059", 7.5 },  // Plate 1.5 sec, 574 Hz
    { "P060", 5.5 },  // Plate 3.0 sec, 363 Hz
    { "P071", 5.5 },  // Early Ref, 2250 Hz
    { "P076", 6.0 },  // Mono-ST Delay 1/Plate, 3598 Hz
    { "P080", 8.5 },  // Mono-ST Delay 1/Early Ref, 4688 Hz
    { "P081", 6.5 },  // Mono-ST Gate/Plate, 13629 Hz
    { "P082", 5.5 },  // Mono-ST Delay 2/Delay 2, 5930 Hz
    { "P083", 5.5 },  // Mono-ST Delay 2/Plate, 2918 Hz
    { "P087", 7.0 },  // Hall 0.8 sec, 3129 Hz
    { "P090", 7.5 },  // Mono-ST Delay 1/Plate, 797 Hz
    { "P094", 5.5 },  // Plate 2.2 sec, 5871 Hz
    { "P095", 7.5 },  // Early Ref, 6094 Hz
    { "P097", 5.5 },  // Mono-ST Plate/Early Ref, 3082 Hz
    { "P100", 13.5 }, // Room 1.40 sec, 14238 Hz
    { "U001", 7.0 },  // Gate, 5391 Hz
    { "U002", 9.5 },  // Plate 6.0 sec, 1664 Hz
    { "U004", 8.0 },  // Hall 15.0 sec, 2953 Hz
    { "U005", 5.5 },  // Hall 7.0 sec, 797 Hz
    { "U007", 7.5 },  // Mono-ST Delay 1/Early Ref, 14824 Hz
    { "U008", 7.0 },  // Room 1.92 sec, 234 Hz
    { "U009", 7.0 },  // Hall 1.8 sec, 223 Hz
    { "U011", 6.0 },  // Hall 2.2 sec, 12516 Hz
    { "U012", 6.5 },  // Hall 0.9 sec, 1160 Hz
    { "U014", 5.5 },  // Plate 2.5 sec, 13008 Hz
    { "U017", 6.5 },  // Mono-ST Plate/Plate, 2355 Hz
    { "U018", 6.5 },  // Plate 2.0 sec, 11344 Hz
    { "U019", 7.0 },  // Hall 1.0 sec, 1371 Hz
    { "U024", 10.0 }, // Plate 0.6 sec, 6445 Hz
    { "U027", 6.5 },  // Hall 2.4 sec, 3680 Hz
    { "U029", 6.0 },  // Room 2.40 sec, 14719 Hz
    { "U030", 7.5 },  // Plate 1.4 sec, 1512 Hz
    { "U031", 6.5 },  // Plate 3.5 sec, 9996 Hz
    { "U032", 6.0 },  // Plate 2.0 sec, 10758 Hz
    { "U037", 6.5 },  // Plate 4.0 sec, 14578 Hz
    { "U040", 6.0 },  // Mono-ST Early Ref/Plate, 2355 Hz
    { "U041", 8.5 },  // Mono-ST Delay 1/Early Ref, 562 Hz
};
} // namespace

double toneLimitDb(const std::string& presetCode)
{
    const auto found = std::find_if(std::begin(allowances), std::end(allowances),
                                    [&](const Allowance& a) { return presetCode == a.code; });
    return found != std::end(allowances) ? found->limitDb : toneGoalDb;
}
