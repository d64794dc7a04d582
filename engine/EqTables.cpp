#include "EqTables.h"

#include "EngineConstants.h"

#include <cmath>
#include <numbers>

namespace q5
{
// The three rule tables are computed once at start-up; every entry lies far enough from its
// rounding boundary that any double-precision pow and cos give the same words.

const std::array<std::int16_t, 241> eqGainTable = []
{
    std::array<std::int16_t, 241> table{};
    for (int i = 0; i < static_cast<int>(table.size()); ++i)
        table[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(std::trunc(4096.0 * (std::pow(10.0, (i - 120) / 200.0) - 1.0)));
    return table;
}();

const std::array<std::int16_t, 1091> eqAllpassTable = []
{
    std::array<std::int16_t, 1091> table{};
    for (int e = 0; e < static_cast<int>(table.size()); ++e)
    {
        const double t = std::pow(10.0, (e - 790) / 200.0);
        const double x = 32768.0 * (1.0 - t) / (1.0 + t);
        table[static_cast<std::size_t>(e)] = static_cast<std::int16_t>(x >= 0.0 ? std::round(x) : std::floor(x));
    }
    return table;
}();

const std::array<std::int32_t, 50> eqCosineTable = []
{
    std::array<std::int32_t, 50> table{};
    for (int k = 0; k < static_cast<int>(table.size()); ++k)
    {
        const double f = 1000.0 * std::pow(2.0, (k + eqCosineFirstIndex - 40) / 6.0);
        table[static_cast<std::size_t>(k)] =
            static_cast<std::int32_t>(std::trunc(2147483648.0 * std::cos(2.0 * std::numbers::pi * f / unitSampleRate)));
    }
    // The unit's word at 63 is one step above the rule's.
    table[63 - eqCosineFirstIndex] = -1330653978;
    return table;
}();
} // namespace q5
