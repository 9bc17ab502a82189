// The work of InitW.
#pragma once

#include "plugin/KivPluginImports.h"

namespace bv {

// Starts the plug-in, sets its title and fills in the fields that `record`, which may be null, has.
void CompletePluginRecord(HWND host_window, TPluginInitRecord* record);

// The first call creates the configuration and the main form, and takes icon and language from the configuration. Once
// the configuration exists that is not tried again, even if a later step has failed. Every call runs OnStart.
void PluginStartOnce(HWND host_window);

// Gives the program's name to the main form and the application.
void SetPluginTitle();

}  // namespace bv
