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
    { "P002", 7.0 },  // Room 0.44 sec, 809 Hz
    { "P004", 7.0 },  // Gate, 6141 Hz
    { "P007", 5.5 },  // Mono-ST Gate/Gate, 797 Hz
    { "P010", 5.5 },  // Mono-ST Delay 2/Delay 2, 15270 Hz
    { "P011", 5.5 },  // Hall 2.8 sec, 9691 Hz
    { "P014", 5.5 },  // Hall 1.2 sec, 1348 Hz
    { "P017", 6.5 },  // Hall 1.8 sec, 14332 Hz
    { "P019", 5.5 },  // Hall 3.4 sec, 188 Hz
    { "P023", 5.5 },  // Hall 3.5 sec, 9129 Hz
    { "P024", 6.0 },  // Hall 6.5 sec, 14543 Hz
    { "P027", 5.5 },  // Hall 12.0 sec, 2953 Hz
    { "P028", 7.5 },  // Hall 3.2 sec, 14273 Hz
    { "P031", 5.5 },  // Hall 2.6 sec, 6000 Hz
    { "P033", 8.0 },  // Hall 5.5 sec, 14625 Hz
    { "P034", 6.5 },  // Room 1.20 sec, 8203 Hz
    { "P035", 10.0 }, // Room 0.72 sec, 281 Hz
    { "P036", 8.5 },  // Room 0.40 sec, 10383 Hz
    { "P037", 6.0 },  // Room 0.32 sec, 445 Hz
    { "P038", 7.0 },  // Room 0.56 sec, 434 Hz
    { "P039", 7.5 },  // Room 0.88 sec, 5777 Hz
    { "P040", 8.5 },  // Room 3.20 sec, 7383 Hz
    { "P042", 8.0 },  // Room 0.24 sec, 11906 Hz
    { "P043", 7.5 },  // Room 0.12 sec, 9938 Hz
    { "P044", 8.0 },  // Room 0.36 sec, 703 Hz
    { "P045", 8.0 },  // Room 1.80 sec, 809 Hz
    { "P047", 5.5 },  // Plate 3.2 sec, 9445 Hz
    { "P049", 5.5 },  // Plate 0.5 sec, 4734 Hz
    { "P051", 6.0 },  // Plate 1.8 sec, 7207 Hz
    { "P053", 6.0 },  // Plate 1.1 sec, 7207 Hz
    { "P054", 5.5 },  // Plate 1.8 sec, 6445 Hz
    { "P056", 5.5 },  // Plate 4.5 sec, 10242 Hz
    { "P057", 6.5 },  // Plate 6.4 sec, 785 Hz
    { "P058", 6.0 },  // Plate 2.5 sec, 7137 Hz
    { "P059", 6.5 },  // Plate 1.5 sec, 434 Hz
    { "P064", 6.0 },  // Gate, 14965 Hz
    { "P071", 6.5 },  // Early Ref, 2156 Hz
    { "P076", 5.5 },  // Mono-ST Delay 1/Plate, 340 Hz
    { "P080", 8.0 },  // Mono-ST Delay 1/Early Ref, 4688 Hz
    { "P081", 8.0 },  // Mono-ST Gate/Plate, 15199 Hz
    { "P082", 6.0 },  // Mono-ST Delay 2/Delay 2, 1465 Hz
    { "P083", 6.5 },  // Mono-ST Delay 2/Plate, 902 Hz
    { "P084", 7.5 },  // Mono-ST Delay 2/Plate, 1465 Hz
    { "P086", 5.5 },  // Plate 2.0 sec, 15633 Hz
    { "P087", 7.5 },  // Hall 0.7 sec, 434 Hz
    { "P090", 7.5 },  // Mono-ST Delay 1/Plate, 9082 Hz
    { "P094", 5.5 },  // Plate 2.2 sec, 1535 Hz
    { "P095", 6.5 },  // Early Ref, 6094 Hz
    { "P097", 6.0 },  // Mono-ST Plate/Early Ref, 11953 Hz
    { "P100", 7.5 },  // Room 0.80 sec, 7207 Hz
    { "U001", 6.5 },  // Gate, 281 Hz
    { "U002", 8.5 },  // Plate 6.0 sec, 1664 Hz
    { "U003", 5.5 },  // Mono-ST Delay 1/Early Ref, 14297 Hz
    { "U004", 8.0 },  // Hall 15.0 sec, 2953 Hz
    { "U005", 6.0 },  // Hall 7.0 sec, 15164 Hz
    { "U007", 7.0 },  // Mono-ST Delay 1/Early Ref, 10242 Hz
    { "U008", 7.5 },  // Room 1.92 sec, 434 Hz
    { "U009", 6.5 },  // Hall 1.8 sec, 14332 Hz
    { "U010", 5.5 },  // Plate 2.8 sec, 3621 Hz
    { "U011", 6.5 },  // Hall 2.2 sec, 12562 Hz
    { "U012", 6.0 },  // Hall 0.9 sec, 1160 Hz
    { "U013", 5.5 },  // Plate 3.0 sec, 15914 Hz
    { "U014", 6.0 },  // Plate 2.5 sec, 7137 Hz
    { "U017", 9.0 },  // Mono-ST Plate/Plate, 398 Hz
    { "U018", 6.0 },  // Plate 2.0 sec, 13102 Hz
    { "U019", 7.0 },  // Hall 1.0 sec, 809 Hz
    { "U024", 7.5 },  // Plate 0.6 sec, 17449 Hz
    { "U029", 7.0 },  // Room 2.40 sec, 7277 Hz
    { "U030", 5.5 },  // Plate 1.4 sec, 1512 Hz
    { "U031", 5.5 },  // Plate 3.5 sec, 5789 Hz
    { "U036", 6.0 },  // Hall 5.5 sec, 7195 Hz
    { "U037", 6.5 },  // Plate 4.0 sec, 14660 Hz
    { "U040", 8.0 },  // Mono-ST Early Ref/Plate, 340 Hz
    { "U041", 7.5 },  // Mono-ST Delay 1/Early Ref, 562 Hz
};
} // namespace

double toneLimitDb(const std::string& presetCode)
{
    const auto found = std::find_if(std::begin(allowances), std::end(allowances),
                                    [&](const Allowance& a) { return presetCode == a.code; });
    return found != std::end(allowances) ? found->limitDb : toneGoalDb;
}
