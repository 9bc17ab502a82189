// What a plug-in supplies to the frame: its main module, which starts after all others and registers itself.
#pragma once

#include <string_view>

#include "platform/core/Module.h"
#include "plugin/KivPluginImports.h"

namespace bv {

// Each plug-in defines this once (see add_plugin in cmake/Plugin.cmake). It starts and ends while Windows loads and
// unloads the library, so it does little more than call RegisterPluginMain.
extern const Module kMainModule;

using TDllProc = void (*)(DWORD reason);
using TStartProc = void (*)(bool is_authoring_host);
using TRecordProc = void (*)(TPluginInitRecord& record, bool is_authoring_host);

// Each InitW calls the procedures that are not null: `on_start` once the configuration and the main form exist,
// `on_record` while it fills the host's record, if there is one, and `on_after_start` last. With `adopt_host_window`
// the plug-in's windows behave as those of the host. The reserved arguments have no effect.
void RegisterPluginMain(TStartProc on_start, void* reserved_pointer, TRecordProc on_record,
                        std::string_view required_host_version, bool adopt_host_window, bool install_translation_hooks,
                        TStartProc on_after_start, int reserved_int1, int reserved_int2);

// Has all translation ask the host for what the language libraries lack, until the frame ends.
void InstallTranslationHooks();

// Gets Windows' notifications to the library (DLL_THREAD_ATTACH, ...), from the one after the modules' start to the one
// before their end. A module may set it while it starts.
extern constinit TDllProc DllProc;

}  // namespace bv
