#pragma once

namespace q5ui
{
// The edit panel's unit choices, read by the value texts at every paint. Message thread only;
// every editor of the process shares them, and the last one to write wins.
inline int levelUnitMode = 0;         // 1 decibels, else percent
inline int timeUnitMode = 0;          // 1 msec, 2 metres, 3 feet, else delay words
inline int qUnitMode = 0;             // 0 Q values, else octave bandwidths
inline int algorithmDisplayClass = 0; // 1 Room (fine steps), else the coarse ones
}
