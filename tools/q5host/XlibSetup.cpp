#include "XlibSetup.h"

#include <X11/Xlib.h>

#include <cstdio>

namespace
{
// Xlib calls this under its own lock. The first few are shown; without a window manager the
// same harmless error (a window-manager atom that does not exist) repeats many times.
int reportXError(Display* display, XErrorEvent* event)
{
    static int count = 0;
    if (++count <= 3)
    {
        char text[128] = {};
        XGetErrorText(display, event->error_code, text, sizeof text);
        std::fprintf(stderr, "q5host: X error ignored: %s (request %d)%s\n", text, (int)event->request_code,
                     count == 3 ? "; further X errors are not shown" : "");
    }
    return 0;
}
} // namespace

void prepareXlib()
{
    XInitThreads();
    XSetErrorHandler(reportXError);
}
