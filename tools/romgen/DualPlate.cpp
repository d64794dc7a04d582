#include "Block.h"

namespace romgen
{
DualType buildDualPlate(TablePlan&)
{
    DualType d;
    d.type = 9;
    // Decay, pre-delay 1 and its level, pre-delay 2 and its level, the early pair (times, levels),
    // rotate high, spread and size, output level.
    d.rev1.nominal = {0x000c, 0x0001, 0x0400, 0x0001, 0x0280, 0x01fb, 0x01fb, 0x0180, 0x0180, 0x0082, 0x0f0f, 0x0400};
    d.rev2.nominal = {0x0015, 0x0001, 0x0400, 0x0001, 0x0300, 0x05d0, 0x05d0, 0x0180, 0x0180, 0x00b2, 0x1515, 0x0400};
    return d;
}
} // namespace romgen
