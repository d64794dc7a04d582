#include "Block.h"

namespace romgen
{
SingleBuild buildEarlyRef(TablePlan&)
{
    return {};
}

DualType buildDualEarlyRef(TablePlan&)
{
    DualType d;
    d.type = 11;
    return d;
}
} // namespace romgen
