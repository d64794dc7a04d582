#pragma once

// Outside a JUCE application nothing catches the X errors that JUCE's desktop windows cause
// where no window manager runs (JUCE sets properties whose atoms only a window manager creates),
// and Xlib's default handler would end the process. Ignore them, as JUCE's own applications do.
void ignoreXErrors();
