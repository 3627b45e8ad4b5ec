/*
 * Installs a process-wide Xlib error handler that ignores what it gets.
 */
#include "platform/render/XErrors.h"

#include <X11/Xlib.h>

void SurviveXErrors()
{
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}
