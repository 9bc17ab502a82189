// A control's window: making it, routing its messages and painting it.
#include "platform/core/Exception.h"
#include "platform/core/Text.h"
#include "platform/windowing/Application.h"
#include "platform/windowing/Control.h"
#include "platform/windowing/Form.h"
#include "platform/windowing/Hints.h"

namespace bv {
namespace {

// The styles that tell a window's state, which is not ours alone to set: a modal form disables the others.
constexpr DWORD kStateStyles = WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE;

// The child window that a message to its parent is about.
HWND SenderOf(const Message& message) {
  switch (message.Id) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: return reinterpret_cast<HWND>(message.LParam);
    case WM_NOTIFY: return reinterpret_cast<const NMHDR*>(message.LParam)->hwndFrom;
    // A status bar leaves CtlType undefined. For a menu this is the menu's handle, which is no control's.
    case WM_DRAWITEM: return reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam)->hwndItem;
    default: return nullptr;
  }
}

}  // namespace

HWND TControl::Handle() {
  if (HandleAllocated()) return ExistingHandle();
  if (parent_) {
    parent_->Handle();
  } else if (!traits_.Has(ControlTrait::TopLevel)) {
    throw EInvalidOperation(L"Element '" + AnsiToWide(Name()) + L"' hat kein übergeordnetes Fenster");
  }
  if (!HandleAllocated()) CreateWindowTree();
  return ExistingHandle();
}

void TControl::CreateParams(WindowParams& params) const {
  params.Style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (traits_.Has(ControlTrait::TopLevel) ? WS_POPUP : WS_CHILD);
  if (!enabled_) params.Style |= WS_DISABLED;
  if (tab_stop_) params.Style |= WS_TABSTOP;
  params.Parent = parent_ ? parent_->ExistingHandle() : nullptr;
}

WindowParams TControl::Params() const {
  WindowParams params;
  CreateParams(params);
  return params;
}

void TControl::CreateWindowTree() {
  const WindowParams params = Params();
  has_system_class_ = params.SystemClass != nullptr;
  window_.Create(params, text_, bounds_);
  if (has_system_class_) Send(WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()));
  WindowCreated();
  TakeBoundsFromWindow();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Handle();
  Realign();
  if (visible_) ShowWindow(ExistingHandle(), ShowCommand());
}

void TControl::DestroyWindowTree() {
  if (!HandleAllocated()) return;
  // Nobody is to watch the children go one by one.
  if (!parent_) ShowWindow(ExistingHandle(), SW_HIDE);
  const ScopeExit destroy([this] { window_.Destroy(); });
  for (TControl* child : children_) child->DestroyWindowTree();
  SaveWindowState();
}

void TControl::SaveWindowState() {
  text_ = Text();
  mouse_inside_ = pressed_ = false;
  if (!Hint.empty()) Application().Hints().ControlGone(*this);
  WindowDestroying();
}

void TControl::RecreateWindow() {
  if (!HandleAllocated()) return;
  const Watch<TControl> focused = Window::ControlOf(GetFocus());
  DestroyWindowTree();
  Handle();
  if (ContainsControl(focused.Get())) focused->SetFocus();
}

void TControl::UpdateWindowStyle() {
  const Watch<TControl> self(this);
  if (const HWND window = ExistingHandle()) {
    const WindowParams params = Params();
    const DWORD state = GetWindowLongW(window, GWL_STYLE) & kStateStyles;
    SetWindowLongW(window, GWL_STYLE, static_cast<LONG>((params.Style & ~kStateStyles) | state));
    SetWindowLongW(window, GWL_EXSTYLE, static_cast<LONG>(params.ExStyle));
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (!self) return;
  Invalidate();
  Realign();
}

LRESULT TControl::Send(UINT id, WPARAM wparam, LPARAM lparam) const {
  return HandleAllocated() ? SendMessageW(ExistingHandle(), id, wparam, lparam) : 0;
}

LRESULT TControl::Dispatch(const Message& message) {
  const Watch<TControl> self(this);
  try {
    return WndProc(message);
  } catch (...) {
    if (!self) throw;
    HandleException(std::current_exception());
    return 0;
  }
}

void TControl::HandleException(const std::exception_ptr& error) noexcept {
  if (parent_) {
    parent_->HandleException(error);
  } else {
    Application().HandleException(error, this);
  }
}

LRESULT TControl::WndProc(const Message& message) {
  if (message.Id >= WM_MOUSEMOVE && message.Id <= WM_MBUTTONDBLCLK) return HandleMouse(message);
  const Watch<TControl> self(this);
  if (TControl* sender = Window::ControlOf(SenderOf(message)); sender && sender != this) {
    if (const auto answer = sender->Reflected(message)) return *answer;
    if (!self) return 0;
  }

  switch (message.Id) {
    case WM_PAINT:
      if (!PaintsItself()) break;
      PaintWindow();
      return 0;
    case WM_PRINTCLIENT:
      if (!PaintsItself()) break;
      PaintInto(reinterpret_cast<HDC>(message.WParam));
      return 0;
    case WM_ERASEBKGND:
      if (!PaintsItself()) break;
      return TRUE;
    case WM_SYSCOLORCHANGE:
      for (TControl* child : children_) child->Send(WM_SYSCOLORCHANGE);
      break;
    case WM_WINDOWPOSCHANGED: TakeBoundsFromWindow(); break;
    case WM_DESTROY:
      // From outside, as with the window that owns it. A form must not pop up again when its handle is next asked for.
      if (!parent_) visible_ = false;
      SaveWindowState();
      break;
    case WM_SETCURSOR:
      if (ChooseCursor(message)) return TRUE;
      break;
    case WM_CONTEXTMENU:
      if (!OnContextMenu) break;
      // The keyboard names no point.
      Fire(OnContextMenu, *this, message.Point() == POINT{-1, -1} ? ClientToScreen({}) : message.Point());
      return 0;
    case WM_CAPTURECHANGED: pressed_ = false; break;
    case WM_MOUSELEAVE:
    case CM_MOUSELEAVE:
    case CM_MOUSEENTER: SetMouseInside(message.Id == CM_MOUSEENTER); break;
    case WM_SETFOCUS:
      if (TForm* form = ParentForm(); form && form != this) form->NoteActiveControl(this);
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return HandleKeyDown(message);
    case WM_CHAR: {
      // What the loop makes of a dialog key would make an edit beep.
      const auto key = static_cast<WORD>(message.WParam);
      if ((key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE) && !WantsKey(key)) return 0;
      break;
    }
    default: break;
  }
  return self ? DefaultHandler(message) : 0;
}

std::optional<LRESULT> TControl::Reflected(const Message& message) {
  if (message.Id < WM_CTLCOLORMSGBOX || message.Id > WM_CTLCOLORSTATIC) return std::nullopt;
  const auto dc = reinterpret_cast<HDC>(message.WParam);
  if (transparent_) {
    TCanvas canvas(dc);
    PaintParentBackground(canvas);
  }
  SetTextColor(dc, ColorToRGB(font_.Color()));
  SetBkColor(dc, ColorToRGB(color_));
  SetDCBrushColor(dc, ColorToRGB(color_));
  if (transparent_) SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<LRESULT>(GetStockObject(transparent_ ? NULL_BRUSH : DC_BRUSH));
}

void TControl::PaintWindow() {
  const HWND window = ExistingHandle();
  PAINTSTRUCT paint;
  const HDC target = BeginPaint(window, &paint);
  const ScopeExit end([&] { EndPaint(window, &paint); });
  const RECT& dirty = paint.rcPaint;
  if (IsRectEmpty(&dirty)) return;

  const UniqueDC buffer(CreateCompatibleDC(target));
  const UniqueGdi<HBITMAP> pixels(CreateCompatibleBitmap(target, RectWidth(dirty), RectHeight(dirty)));
  if (!buffer || !pixels) return PaintInto(target);
  const Selection selection(buffer.Get(), pixels.Get());
  SetViewportOrgEx(buffer.Get(), -dirty.left, -dirty.top, nullptr);
  PaintInto(buffer.Get());
  BitBlt(target, dirty.left, dirty.top, RectWidth(dirty), RectHeight(dirty), buffer.Get(), dirty.left, dirty.top,
         SRCCOPY);
}

void TControl::PaintInto(HDC dc) {
  TCanvas canvas(dc);
  PaintBackground(canvas);
  canvas.SetFont(font_);
  Paint(canvas);
}

void TControl::PaintBackground(TCanvas& canvas) {
  if (transparent_ && parent_) {
    PaintParentBackground(canvas);
  } else {
    canvas.Fill(ClientRect(), color_);
  }
}

void TControl::PaintParentBackground(TCanvas& canvas) {
  if (!parent_ || !parent_->PaintsItself()) return canvas.Fill(ClientRect(), parent_ ? parent_->color_ : color_);
  const HDC dc = canvas.Handle();
  const SavedDC saved(dc);
  const POINT origin = parent_->ScreenToClient(ClientToScreen({}));
  IntersectClipRect(dc, 0, 0, ClientWidth(), ClientHeight());
  OffsetViewportOrgEx(dc, -origin.x, -origin.y, nullptr);
  parent_->PaintInto(dc);
}

void TControl::Invalidate() {
  if (!HandleAllocated()) return;
  InvalidateRect(ExistingHandle(), nullptr, TRUE);
  for (TControl* child : children_) {
    if (child->transparent_) child->Invalidate();
  }
}

void TControl::Update() {
  if (HandleAllocated()) RedrawWindow(ExistingHandle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

TControl* FindControlAt(POINT screen_point) {
  // WindowFromPoint passes over disabled windows, so the last steps down are our own.
  TControl* control = Window::ControlOf(WindowFromPoint(screen_point));
  while (control) {
    const HWND below =
        ChildWindowFromPointEx(control->Handle(), control->ScreenToClient(screen_point), CWP_SKIPINVISIBLE);
    TControl* child = Window::ControlOf(below);
    if (!child || child == control) break;
    control = child;
  }
  return control;
}

}  // namespace bv
