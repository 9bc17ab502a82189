// A form's life, its window and its place on the screen.
#include "platform/windowing/Form.h"

#include <algorithm>

#include "platform/windowing/Application.h"
#include "platform/windowing/MessageWatcher.h"
#include "platform/windowing/Screen.h"

namespace bv {
namespace {

constexpr SIZE kDefaultSize{320, 240};
constexpr UINT kReleaseMessage = 0xB021;

}  // namespace

TForm::TForm() : TControl({ControlTrait::TopLevel}, kDefaultSize) {
  Screen().forms_.insert(Screen().forms_.begin(), this);
}

TForm::~TForm() { std::erase(Screen().forms_, this); }

void TForm::AfterConstruction() {
  Construct();
  try {
    DoCreate();
  } catch (...) {
    if (!HandleCreateException()) throw;
  }
  created_ = true;
}

void TForm::BeforeDestruction() {
  const ScopeExit inherited([this] { TControl::BeforeDestruction(); });
  std::erase(Screen().forms_, this);
  if (modal_) SetModalResult(mrCancel);
  if (created_) DoDestroy();
}

void TForm::Construct() { ReadLayout(); }

bool TForm::ReadLayout() {
  if (!BuildLayout()) return false;
  if (Scaled && ScreenPixelsPerInch() != kDesignPixelsPerInch) ScaleBy(ScreenPixelsPerInch(), kDesignPixelsPerInch);
  return true;
}

void TForm::DoCreate() { Fire(OnCreate, *this); }

bool TForm::HandleCreateException() {
  Application().HandleException(std::current_exception(), this);
  return true;
}

void TForm::DoDestroy() { Fire(OnDestroy, *this); }

void TForm::Deactivate() { Fire(OnDeactivate, *this); }

void TForm::Show() {
  const Watch<TForm> self(this);
  SetVisible(true);
  if (self) SetActiveWindow(Handle());
}

void TForm::Close() {
  const Watch<TForm> self(this);
  TCloseAction action = caHide;
  Fire(OnClose, *this, action);
  if (!self || action == caNone) return;
  if (modal_) {
    SetModalResult(mrCancel);
  } else {
    Hide();
  }
  if (self && action == caFree) Release();
}

void TForm::Release() { PostMessageW(Handle(), kReleaseMessage, 0, 0); }

void TForm::SetBorderStyle(TBorderStyle style) {
  const SIZE client = RectSize(ClientRect());
  if (!AssignIfChanged(border_style_, style)) return;
  const Watch<TForm> self(this);
  UpdateWindowStyle();
  if (!self) return;
  ShowFrameParts();
  SetClientSize(client);
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  if (!AssignIfChanged(border_icons_, icons)) return;
  UpdateWindowStyle();
  ShowFrameParts();
}

void TForm::SetStayOnTop(bool stay_on_top) {
  if (!AssignIfChanged(stay_on_top_, stay_on_top) || !HandleAllocated()) return;
  SetWindowPos(Handle(), stay_on_top ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm::SetConstraints(TSizeConstraints constraints) {
  constraints_ = constraints;
  AdjustSize();
}

SIZE TForm::FitSize(SIZE size) const {
  return {std::max<LONG>(size.cx, constraints_.MinWidth), std::max<LONG>(size.cy, constraints_.MinHeight)};
}

void TForm::SetIcon(TIcon icon) {
  icon_ = std::move(icon);
  ShowFrameParts();
}

void TForm::SetMenuBar(MenuBar bar) {
  const SIZE client = RectSize(ClientRect());
  menu_bar_ = std::move(bar);
  if (HandleAllocated()) SetMenu(Handle(), menu_bar_.Handle);
  if (!Destroying()) SetClientSize(client);
}

SIZE TForm::FrameSize() const {
  SIZE frame = TControl::FrameSize();
  if (HasMenuBar()) frame.cy += GetSystemMetrics(SM_CYMENU);
  return frame;
}

void TForm::ShowFrameParts() {
  if (!HandleAllocated()) return;
  // The window only borrows the icon, so the form holds on to it.
  TIcon icon = border_style_ == bsDialog ? TIcon() : icon_.Empty() ? Application().Icon() : icon_;
  for (const WPARAM kind : {ICON_SMALL, ICON_BIG}) Send(WM_SETICON, kind, reinterpret_cast<LPARAM>(icon.Handle()));
  shown_icon_ = std::move(icon);

  // Windows has no minimise box without a close box.
  if (!border_icons_.Empty()) {
    EnableMenuItem(GetSystemMenu(Handle(), FALSE), SC_CLOSE, border_icons_.Has(biSystemMenu) ? MF_ENABLED : MF_GRAYED);
  }
}

void TForm::CreateParams(WindowParams& params) const {
  TControl::CreateParams(params);
  params.Parent = Application().Handle();
  if (stay_on_top_) params.ExStyle |= WS_EX_TOPMOST;
  if (border_style_ == bsNone) return;

  params.Style |= WS_CAPTION;
  if (border_style_ == bsSizeable || border_style_ == bsSizeToolWin) params.Style |= WS_THICKFRAME;
  if (border_style_ == bsSizeToolWin) params.ExStyle |= WS_EX_TOOLWINDOW;
  if (border_style_ == bsDialog) params.ExStyle |= WS_EX_DLGMODALFRAME;
  if (!border_icons_.Empty()) params.Style |= WS_SYSMENU;
  if (border_style_ == bsSingle || border_style_ == bsSizeable) {
    if (border_icons_.Has(biMinimize)) params.Style |= WS_MINIMIZEBOX;
    if (border_icons_.Has(biMaximize)) params.Style |= WS_MAXIMIZEBOX;
  }
}

void TForm::WindowCreated() {
  if (HasMenuBar()) SetMenu(Handle(), menu_bar_.Handle);
  if (visible_) ShowFrameParts();
}

void TForm::WindowDestroying() {
  // Windows would destroy the menu with the window.
  if (HasMenuBar()) SetMenu(Handle(), nullptr);
}

LRESULT TForm::WndProc(const Message& message) {
  if (HasMenuBar()) {
    // A copy, because a command may free the menu.
    if (const auto answer = MenuBar(menu_bar_).OnMessage(message)) return *answer;
  }
  switch (message.Id) {
    case WM_ACTIVATE:
      if (LOWORD(message.WParam) == WA_INACTIVE) {
        if (!Destroying()) Deactivate();
      } else if (std::erase(Screen().forms_, this) > 0) {
        Screen().forms_.insert(Screen().forms_.begin(), this);
        if (!IsIconic(Handle())) FocusActiveControl();
      }
      return 0;
    case WM_SETFOCUS:
      if (ActiveControl() && !Destroying()) FocusActiveControl();
      return 0;
    case WM_GETMINMAXINFO: {
      POINT& least = reinterpret_cast<MINMAXINFO*>(message.LParam)->ptMinTrackSize;
      const SIZE size = FitSize({least.x, least.y});
      least = {size.cx, size.cy};
      return 0;
    }
    case WM_SYSCOMMAND:
      // Alt+F4 comes also to a form without a close box.
      if (GET_SC_WPARAM(message.WParam) == SC_CLOSE && !border_icons_.Has(biSystemMenu)) return 0;
      break;
    case WM_DESTROY:
      if (modal_) SetModalResult(mrCancel);
      break;
    case WM_CLOSE: Close(); return 0;
    case kReleaseMessage: Free(); return 0;
    default: break;
  }
  return TControl::WndProc(message);
}

void TForm::VisibleChanging() {
  if (Visible()) return;
  Application().Messages().Start();
  Handle();
  ShowFrameParts();
  if (!std::exchange(positioned_, true)) TakePosition();
}

RECT TForm::MonitorWorkArea() const { return WorkAreaAt(Bounds()); }

void TForm::TakePosition() {
  if (Position == poDesigned) return;
  TForm* anchor = nullptr;
  if (auto* owner = dynamic_cast<TControl*>(Owner()); owner && Position == poOwnerFormCenter) {
    anchor = owner->ParentForm();
  }
  if (!anchor && Position != poScreenCenter) anchor = Application().MainForm();
  if (anchor == this) anchor = nullptr;

  const TForm* neighbour = anchor;
  if (!neighbour && DefaultMonitor == dmActiveForm) neighbour = Screen().ActiveForm();
  if (!neighbour) neighbour = Application().MainForm();
  const RECT work_area = (neighbour ? neighbour : this)->MonitorWorkArea();
  SetBounds(KeptInside(Centered(RectSize(Bounds()), anchor ? anchor->Bounds() : work_area), work_area));
}

}  // namespace bv
