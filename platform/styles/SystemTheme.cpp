#include "platform/styles/SystemTheme.h"

#include <uxtheme.h>

#include "platform/core/Handle.h"

namespace bv {
namespace {

void CloseTheme(HTHEME theme) { CloseThemeData(theme); }

}  // namespace

bool DrawSystemThemePart(TCanvas& canvas, const wchar_t* theme_class, int part, int state, const RECT& rect) {
  // Not for a window, whose class may have opened a theme of its own.
  const Unique<HTHEME, CloseTheme> theme(OpenThemeData(nullptr, theme_class));
  return theme && SUCCEEDED(DrawThemeBackground(theme.Get(), canvas.Handle(), part, state, &rect, nullptr));
}

}  // namespace bv
