#include "platform/windowing/ThemedControls.h"

#include <commctrl.h>

#include "platform/core/Handle.h"
#include "platform/core/Module.h"

namespace bv {
namespace {

// See CommonControls.rc.
constexpr int kManifestResource = 2;

void CloseContext(HANDLE context) { ReleaseActCtx(context); }

struct ActivationContext {
  ActivationContext() {
    const std::wstring module = ModuleFileName(ThisModule());
    const ACTCTXW description{.cbSize = sizeof description,
                              .dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID,
                              .lpSource = module.c_str(),
                              .lpResourceName = MAKEINTRESOURCEW(kManifestResource),
                              .hModule = ThisModule()};
    Handle.Reset(CreateActCtxW(&description));
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_COOL_CLASSES};
    InitCommonControlsEx(&classes);
  }

  Unique<HANDLE, CloseContext> Handle;
};

constinit Global<ActivationContext> context;

}  // namespace

ThemedControlsScope::ThemedControlsScope() {
  if (const HANDLE handle = context.GetOrCreate().Handle.Get()) active_ = ActivateActCtx(handle, &cookie_);
}

ThemedControlsScope::~ThemedControlsScope() {
  if (active_) DeactivateActCtx(0, cookie_);
}

void EndThemedControls() { context.Destroy(); }

}  // namespace bv
