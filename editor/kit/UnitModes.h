#pragma once

#include "processor/ValueText.h"

namespace q5ui
{
// The edit panel's unit choices, read by the value texts at every paint. Message thread only;
// every editor of the process shares them, and the last one to write wins.
inline LevelUnit levelUnitMode = LevelUnit::Percent;
inline DelayUnit timeUnitMode = DelayUnit::Words;
inline BandwidthUnit qUnitMode = BandwidthUnit::Q;
inline ReverbTimeClass algorithmDisplayClass = ReverbTimeClass::Hall;
}
