// The main module of this plug-in.
#include "plugin/PluginMain.h"

namespace bv {
namespace {

void StartPelka() {
  RegisterPluginMain(/*on_start=*/nullptr, /*reserved_pointer=*/nullptr, /*on_record=*/nullptr,
                     /*required_host_version=*/"6.0.2.0", /*adopt_host_window=*/true,
                     /*install_translation_hooks=*/true, /*on_after_start=*/nullptr, /*reserved_int1=*/0,
                     /*reserved_int2=*/0);
}

}  // namespace

constinit const Module kMainModule{StartPelka};

}  // namespace bv
