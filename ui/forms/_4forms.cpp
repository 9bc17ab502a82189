#include "ui/forms/_4forms.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "foundation/_4Files.h"
#include "foundation/_4System.h"
#include "platform/core/Module.h"
#include "platform/core/Text.h"
#include "platform/windowing/Application.h"
#include "platform/windowing/Hints.h"
#include "platform/windowing/Screen.h"
#include "ui/forms/BVForms.h"

namespace bv {
namespace {

constinit Global<std::wstring> UIFontName;
constinit POINT LastCursorPos{};

std::wstring ChooseUIFont() {
  if (IsWin2000OrLater()) return IsVistaOrLater() ? L"Segoe UI" : L"Tahoma";

  constexpr std::wstring_view kUnicodeFont = L"Arial Unicode MS";
  const auto is_unicode_font = [&](const FontFamily& family) { return SameText(family.Name, kUnicodeFont); };
  if (std::ranges::any_of(ListFontNames(), is_unicode_font)) return std::wstring(kUnicodeFont);
  return IsWinNT() ? L"Arial" : GetSystemUIFontName(UiFontKind::Caption);
}

// Not a strict order for every layout: a tall control may overlap two rows.
bool IsAfterByPosition(const TControl& a, const TControl& b) {
  if (b.Bottom() <= a.Top()) return true;
  if (a.Bottom() <= b.Top()) return false;
  if (a.Left() != b.Left()) return a.Left() > b.Left();
  if (a.Top() != b.Top()) return a.Top() > b.Top();
  return a.TabOrder() > b.TabOrder();
}

}  // namespace

void StartFormHelpers() {
  UIFontName.Create(ChooseUIFont());
  LastCursorPos = {};
  Application().Hints().HintHidePause = std::numeric_limits<int>::max();
}

void EndFormHelpers() { UIFontName.Destroy(); }

std::wstring GetUIFontName() { return UIFontName ? *UIFontName : std::wstring(); }

std::wstring GetApplicationTitle() { return Application().Title(); }

void SetApplicationTitle(std::wstring_view title) { Application().SetTitle(title); }

void SetTitleIfMinimized(std::wstring_view title) {
  // The title to keep is saved on minimising, before this one comes.
  Application().CheckMinimized();
  if (Application().IsMinimized()) SetApplicationTitle(title);
}

bool IsReallyVisible(const TControl* control) {
  return control && control->Visible() && (!control->Parent() || IsReallyVisible(control->Parent()));
}

void SafeSetFocus(TForm* form) {
  if (IsReallyVisible(form)) IgnoreErrors([form] { form->SetFocus(); });
}

bool HasFocusInside(TControl& control) {
  return control.Focused() || (control.HandleAllocated() && IsChild(control.Handle(), GetFocus()));
}

void SortTabOrderByPosition(TControl& parent) {
  std::vector<TControl*> children = parent.Children();
  std::erase_if(children, [](const TControl* child) { return child->IsPassive(); });
  for (TControl* child : children) SortTabOrderByPosition(*child);

  // Of two children with the same rank the earlier one loses its place, and so ends up after all others.
  std::vector<TControl*> ranked(children.size());
  for (TControl* child : children) {
    const auto precedes = [child](const TControl* other) {
      return other != child && IsAfterByPosition(*child, *other);
    };
    ranked[std::ranges::count_if(children, precedes)] = child;
  }
  int order = 0;
  for (TControl* child : ranked) {
    if (child) child->SetTabOrder(order++);
  }
}

void UpdateAll(TComponent& component) {
  if (auto* control = dynamic_cast<TControl*>(&component)) {
    control->Update();
    for (TControl* child : control->Children()) UpdateAll(*child);
  }
  component.ForEachOwned(UpdateAll);
}

void UpdateMainForm() {
  if (TForm* form = Application().MainForm()) UpdateAll(*form);
}

std::wstring GetCaptionWithoutFile(const TControl* control) {
  if (!control) return {};
  if (!dynamic_cast<const TBVForm*>(control)) return control->Text();

  constexpr std::wstring_view kSeparator = L" - ";
  std::wstring caption = control->Caption();
  const std::size_t separator = caption.find(kSeparator);
  if (separator != caption.npos && UniFileExists(caption.substr(separator + kSeparator.size()))) {
    caption.resize(separator);
  }
  return caption;
}

TForm* FindStayOnTopForm() {
  for (TForm* form : Screen().Forms()) {
    if (form->Visible() && form->StayOnTop()) return form;
  }
  return nullptr;
}

void CenterFormOnWorkArea(TForm& form) {
  const RECT centered = Centered(RectSize(form.Bounds()), form.MonitorWorkArea());
  form.SetBounds(std::max(0L, centered.left), std::max(0L, centered.top), form.Width(), form.Height());
}

void RefreshMonitors(int monitor) {
  const int known = Screen().MonitorCount();
  if (GetSystemMetrics(SM_CMONITORS) != known || monitor >= known) Screen().ReadMonitors();
}

void CenterWindowOnMonitor(HWND window, int monitor) {
  RefreshMonitors(monitor);
  RECT bounds;
  if (monitor >= Screen().MonitorCount() || !GetWindowRect(window, &bounds)) return;
  const RECT centered = Centered(RectSize(bounds), Screen().MonitorWorkArea(monitor));
  SetWindowPos(window, nullptr, centered.left, centered.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void BringToTopIfCovered(HWND window, HWND other) {
  if (!window || !other) return;
  for (HWND above = GetWindow(window, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
    if (above != other) continue;
    BringWindowToTop(window);
    return;
  }
}

POINT GetCursorPosCached() {
  if (POINT position; GetCursorPos(&position)) LastCursorPos = position;
  return LastCursorPos;
}

}  // namespace bv
