#include "Block.h"

namespace romgen
{
DualType buildDelay1(TablePlan&)
{
    DualType d;
    d.type = 12;
    return d;
}

DualType buildDelay2(TablePlan&)
{
    DualType d;
    d.type = 13;
    return d;
}
} // namespace romgen
