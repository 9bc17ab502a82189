#include "platform/core/Module.h"

#include <ranges>

#include "platform/core/Callback.h"

namespace bv {
namespace {

void End(const Layer* below, std::span<const Module> started) noexcept {
  for (const Module& module : started | std::views::reverse) {
    if (module.End) IgnoreErrors(module.End);
  }
  if (below) EndModules(*below);
}

}  // namespace

void StartModules(const Layer& layer) {
  if (layer.Below) StartModules(*layer.Below);
  std::size_t started = 0;
  try {
    for (; started < layer.Modules.size(); ++started) {
      if (const auto start = layer.Modules[started].Start) start();
    }
  } catch (...) {
    End(layer.Below, layer.Modules.first(started));
    throw;
  }
}

void EndModules(const Layer& layer) noexcept { End(layer.Below, layer.Modules); }

}  // namespace bv
