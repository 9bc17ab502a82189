// Keeps mouse notices and hints right while the mouse is over a window of another library.
#pragma once

#include "platform/windowing/Application.h"

namespace bv {

class TControl;

void StartMouseIdle();
void EndMouseIdle();

// Finds the control under the mouse, and tells it and the one found before that the mouse has come and gone. While a
// control holds the mouse, only that one is told. Returns the control; null when it is none of this library's.
TControl* TrackMouseControl();

// TrackMouseControl, after which the application's hint is that of the control found.
void PluginMouseIdle(TApplication& application);

}  // namespace bv
