// The base of everything on the screen. Each control is a window: one of Windows' own classes, or a blank one that
// it paints itself. The window is made when it is first needed; until then, and when it is made anew, the control
// holds the state.
//
// A control's parent is where it is shown; its owner frees it. An event handler may free the control that fired it,
// or its form. That includes OnResize, so a step that can change a size comes last or is followed by a look at a Watch.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/graphics/Canvas.h"
#include "platform/windowing/Cursor.h"
#include "platform/windowing/Window.h"

namespace bv {

class TForm;

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
// The flag of DrawTextW for an alignment.
constexpr UINT AlignmentFlag(TAlignment alignment) {
  return alignment == taCenter ? DT_CENTER : alignment == taRightJustify ? DT_RIGHT : DT_LEFT;
}
// Controls other than forms know the first two.
enum TBorderStyle : std::uint8_t { bsNone, bsSingle, bsSizeable, bsDialog, bsSizeToolWin };

// What never changes about a class of control.
enum class ControlTrait : std::uint8_t {
  Passive,   // only shows something: it has no place in the tab order
  Editable,  // its text is the user's: it is read from the window, and is not published as "Caption"
  Mnemonic,  // the letter after the "&" in its caption operates it
  TopLevel,  // it needs no parent, and starts hidden
};
using ControlTraits = FlagSet<ControlTrait>;

using TMouseEvent = std::function<void(TComponent& sender, const MouseEvent& event)>;
// Setting `key` to 0 ends its handling.
using TKeyEvent = std::function<void(TComponent& sender, WORD& key, TShiftState shift)>;

class TControl : public TComponent {
 public:
  explicit TControl(ControlTraits traits = {}, SIZE size = {});
  ~TControl() override;

  // ---- Parents and children. The children of a freed control live on without a parent.

  TControl* Parent() const { return parent_; }
  void SetParent(TControl* parent);
  // In the order in which they came, which is also the order in which aligned children take their room.
  const std::vector<TControl*>& Children() const { return children_; }
  // The form that this control is, or lies on; null when there is none.
  TForm* ParentForm();
  // Whether `control` is this one or lies anywhere below it.
  bool ContainsControl(const TControl* control) const;
  bool IsPassive() const { return traits_.Has(ControlTrait::Passive); }

  // ---- The window

  // Makes the window when there is none. Throws EInvalidOperation when that needs a parent and there is none.
  HWND Handle();
  bool HandleAllocated() const { return window_.Handle() != nullptr; }
  // Handles a message at once, with or without a window. Exceptions reach the caller.
  LRESULT Perform(UINT id, WPARAM wparam = 0, LPARAM lparam = 0) { return WndProc({id, wparam, lparam}); }

  // ---- Place and size, in the parent's client area

  const RECT& Bounds() const { return bounds_; }
  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Right() const { return bounds_.right; }
  int Bottom() const { return bounds_.bottom; }
  int Width() const { return RectWidth(bounds_); }
  int Height() const { return RectHeight(bounds_); }
  void SetBounds(const RECT& bounds);
  void SetBounds(int left, int top, int width, int height) { SetBounds(RectAt({left, top}, {width, height})); }
  void SetLeft(int left) { Place({left, Top()}); }
  void SetTop(int top) { Place({Left(), top}); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, given_size_.cy); }
  void SetHeight(int height) { SetBounds(Left(), Top(), given_size_.cx, height); }

  RECT ClientRect() const;
  int ClientWidth() const { return ClientRect().right; }
  int ClientHeight() const { return ClientRect().bottom; }
  void SetClientWidth(int width) { SetWidth(width + FrameSize().cx); }
  void SetClientHeight(int height) { SetHeight(height + FrameSize().cy); }
  void SetClientSize(SIZE size);
  POINT ClientToScreen(POINT point);
  POINT ScreenToClient(POINT point);

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  // Places the aligned children.
  void Realign();
  // Scales the bounds and the fonts of this control and of all below it.
  virtual void ScaleBy(int multiplier, int divisor);
  void BringToFront();

  // ---- Looks

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // The window's text, which screen readers speak.
  std::wstring Text() const;
  void SetText(std::wstring_view text);
  // The published text; the window's text unless a class keeps it elsewhere.
  virtual std::wstring Caption() const { return Text(); }
  virtual void SetCaption(std::wstring_view caption) { SetText(caption); }

  // Colour and font follow the parent's until they are set.
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  // The parent shows through in place of the colour.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  // Has the control painted when there is time; paints what is pending at once; both.
  void Invalidate();
  void Update();
  void Repaint();

  // Shown when the mouse rests on the control, or on a child without a hint of its own (see ShortHint).
  std::wstring Hint;
  TCursor Cursor = crDefault;

  // ---- Focus

  virtual bool TabStop() const { return tab_stop_; }
  virtual void SetTabStop(bool tab_stop);
  // The place among the parent's children that are not passive; -1 without one.
  int TabOrder() const;
  void SetTabOrder(int order);
  // The controls at any depth below this one, in tab order, each before its children.
  std::vector<TControl*> TabOrderList() const;
  // The next of those after `start` that can take the focus, wrapping around; from an end for null.
  // With `check_parent` only direct children count. Null when there is none.
  TControl* FindNextControl(const TControl* start, bool forward, bool check_tab_stop, bool check_parent) const;

  // Whether it is visible and enabled, and its parents up to the form too.
  bool CanFocus() const;
  bool Focused() const;
  // Also makes it the active control of its form. Throws EInvalidOperation when it cannot take the focus.
  void SetFocus();

  // ---- Input

  bool MouseInside() const { return mouse_inside_; }
  // Does what a click does.
  virtual void Click();

  TNotifyEvent OnClick;
  TNotifyEvent OnResize;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseMove;
  TKeyEvent OnKeyDown;
  // The mouse or the keyboard asks for a context menu at a point of the screen. Without a handler the window's class
  // shows its own, or asks the parent.
  std::function<void(TComponent& sender, POINT at)> OnContextMenu;

  const Property* FindProperty(std::string_view name) const override;

 protected:
  void BeforeDestruction() override;

  // ---- The window. An override of CreateParams calls the inherited one first.

  virtual void CreateParams(WindowParams& params) const;
  // The window has just been made, and has the text, font and bounds; it is about to be destroyed.
  virtual void WindowCreated() {}
  virtual void WindowDestroying() {}
  // After a change to what CreateParams gives: changes the styles of the window, or makes a new one.
  void UpdateWindowStyle();
  void RecreateWindow();
  // Null while there is no window.
  HWND ExistingHandle() const { return window_.Handle(); }
  // Sends a message to the window; without one nothing happens and the result is 0.
  LRESULT Send(UINT id, WPARAM wparam = 0, LPARAM lparam = 0) const;

  virtual LRESULT WndProc(const Message& message);
  // What the window's class does with a message.
  LRESULT DefaultHandler(const Message& message) const { return window_.Default(message); }
  // What the window sent to its parent: WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_CTLCOLOR..., WM_HSCROLL, WM_VSCROLL.
  // Without an answer the parent's window class handles it.
  virtual std::optional<LRESULT> Reflected(const Message& message);
  // Gets the exceptions that leave WndProc on their way to Windows. Asks the parent, and at last the application.
  virtual void HandleException(const std::exception_ptr& error) noexcept;

  // ---- Size

  // The size that the control takes when it is given `size`. AdjustSize asks again, with the size last given.
  virtual SIZE FitSize(SIZE size) const { return size; }
  void AdjustSize() { Place(TopLeft(bounds_)); }
  // What the window's border adds to the client size.
  virtual SIZE FrameSize() const;
  // The part of the client area that aligned children fill.
  virtual RECT AlignArea() const { return ClientRect(); }
  // Runs after the children have been aligned, and fires OnResize.
  virtual void Resize();
  // A child has come, gone, been shown or hidden.
  virtual void ChildrenChanged() { Realign(); }

  // ---- Looks. Painting is buffered, and only the canvas's clipping region is shown.

  // Whether the two steps below paint the control, in place of its window's class.
  virtual bool PaintsItself() const { return !has_system_class_; }
  // The colour, or the parent when transparent.
  virtual void PaintBackground(TCanvas& canvas);
  // The canvas has the control's font.
  virtual void Paint(TCanvas& /*canvas*/) {}
  void PaintParentBackground(TCanvas& canvas);

  // Before and after the visibility changes.
  virtual void VisibleChanging() {}
  virtual void VisibleChanged() {}
  // Invalidate and AdjustSize.
  void LooksChanged();
  // Each of these is followed by LooksChanged.
  virtual void TextChanged() {}
  virtual void FontChanged() {}
  virtual void ColorChanged() {}
  virtual void EnabledChanged() {}
  // How ShowWindow is to show the window.
  virtual int ShowCommand() const { return SW_SHOWNA; }

  // ---- Mouse. A blank window holds the mouse from a left press to its release, which inside it is a click.

  virtual void MouseDown(const MouseEvent& event);
  virtual void MouseMove(const MouseEvent& event);
  virtual void MouseUp(const MouseEvent& /*event*/) {}
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}

  // ---- Keyboard. A key goes to a previewing form's KeyDown, then, unless the focused control wants it, to the form
  // as a dialog key or mnemonic, then to the control's KeyDown and its window's class. The message loop has no part.

  virtual void KeyDown(WORD& key, TShiftState shift);
  // By default the arrows and letters, when the window's class asks for them; never Tab, Enter or Esc.
  virtual bool WantsKey(WORD key) const;
  // Enter, Esc and Ctrl+Tab are offered to the form's active control, then to all others that can take the focus.
  virtual bool HandleDialogKey(WORD /*key*/, TShiftState /*shift*/) { return false; }
  virtual bool AcceptsMnemonic(wchar_t letter) const;
  virtual void MnemonicPressed(wchar_t /*letter*/) { Click(); }
  // Tells every control of a form which one is active now; null for none.
  virtual void ActiveControlChanged(TControl* /*active*/) {}

 private:
  friend class TForm;

  LRESULT Dispatch(const Message& message);
  void CreateWindowTree();
  void DestroyWindowTree();
  void SaveWindowState();
  WindowParams Params() const;
  void PaintWindow();
  void PaintInto(HDC dc);

  void Place(POINT origin);
  void MoveTo(const RECT& bounds);
  void TakeBoundsFromWindow();
  void SizeChanged();
  void TakeRoom(RECT& area);

  // `visit` may add, remove and free controls. Returns whether this one is still there.
  bool ForEachChild(const std::function<void(TControl&)>& visit);
  void LeaveTree();
  void Detach();
  void ApplyColor(TColor color);
  void InheritLooks();
  void ApplyFont();

  LRESULT HandleMouse(const Message& message);
  void SetMouseInside(bool inside);
  bool ChooseCursor(const Message& message);
  LRESULT HandleKeyDown(const Message& message);
  bool RouteKey(const Message& message);
  void GiveUpFocus();

  const ControlTraits traits_;
  TControl* parent_ = nullptr;
  std::vector<TControl*> children_;
  std::vector<TControl*> tab_order_;
  RECT bounds_;
  SIZE given_size_;
  std::wstring text_;
  TFont font_;
  TColor color_ = clBtnFace;
  TAlign align_ = alNone;
  bool visible_;
  bool enabled_ = true;
  bool transparent_ = false;
  bool tab_stop_ = false;
  bool has_own_font_ = false;
  bool has_own_color_ = false;
  bool inheriting_font_ = false;
  bool has_system_class_ = false;
  bool aligning_ = false;
  bool align_again_ = false;
  bool mouse_inside_ = false;
  bool pressed_ = false;
  Window window_;
};

// A new control of `owner` on `parent`.
template <class T>
T& CreateChild(TComponent& owner, TControl& parent, std::string_view name = {}) {
  T& child = Create<T>(owner);
  child.SetName(name);
  child.SetParent(&parent);
  return child;
}

// The control of this library at a point of the screen, disabled ones included; null when there is none.
TControl* FindControlAt(POINT screen_point);

// Whether `letter`, in any case, is the one that an "&" marks in `caption`.
bool IsMnemonic(wchar_t letter, std::wstring_view caption);

}  // namespace bv
