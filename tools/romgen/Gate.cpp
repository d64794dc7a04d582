#include "Block.h"

namespace romgen
{
SingleBuild buildGate(TablePlan&)
{
    return {};
}

DualType buildDualGate(TablePlan&)
{
    DualType d;
    d.type = 10;
    return d;
}
} // namespace romgen
