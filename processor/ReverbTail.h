#pragma once

#include "ParameterTable.h"

// How long the current program rings after its input stops, for hosts that stop processing a
// silent plug-in or end a bounce at the region's end. syncWords: the tempo-sync words (-1: off).
double reverbTailSeconds(const q5::ParameterTable& table, const int syncWords[2]);
