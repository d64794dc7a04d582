/*
 * Silences X protocol errors process-wide; fatal I/O errors still exit.
 */
#include "XErrors.h"

#include <X11/Xlib.h>

void ignoreXErrors()
{
    // Xlib ignores the returned 0.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}
