// A top-level window with controls on it, shown modally or not.
//
// A form comes from Create or CreateScoped. After its C++ constructor these steps run, all virtual: Construct, which
// builds the layout and scales it to the screen, then DoCreate. DoDestroy runs before it is destroyed.
#pragma once

#include <cstdint>

#include "platform/graphics/Icon.h"
#include "platform/windowing/Control.h"

namespace bv {

enum TModalResult : int {
  mrNone,
  mrOk,
  mrCancel,
  mrAbort,
  mrRetry,
  mrIgnore,
  mrYes,
  mrNo,
  mrAll,
  mrNoToAll,
  mrYesToAll
};

enum TBorderIcon : std::uint8_t { biSystemMenu, biMinimize, biMaximize };
using TBorderIcons = FlagSet<TBorderIcon>;

// Where a form goes when it is first shown, and on which monitor.
enum TPosition : std::uint8_t { poDesigned, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
enum TDefaultMonitor : std::uint8_t { dmActiveForm, dmMainForm };

enum TCloseAction : std::uint8_t { caNone, caHide, caFree };

// The least outer size; 0 is no limit.
struct TSizeConstraints {
  int MinWidth = 0;
  int MinHeight = 0;
};

// A menu for a form to show. It stays its owner's, who gets a first look at the form's messages.
struct MenuBar {
  HMENU Handle = nullptr;
  std::function<std::optional<LRESULT>(const Message& message)> OnMessage;
};

class TForm : public TControl {
 public:
  TForm();
  ~TForm() override;

  // Shows the form and activates it.
  void Show();
  void Hide() { SetVisible(false); }
  // Ends a modal form with mrCancel; hides or frees any other, as OnClose decides.
  void Close();
  // Frees the form once the present message has been handled.
  void Release();

  // Shows the form with the thread's other windows disabled, until it has a modal result, and returns that. The
  // result is mrCancel when the form is freed or the application ends first. Throws EInvalidOperation for a form that
  // is visible already.
  virtual int ShowModal();
  bool InModalLoop() const { return modal_; }
  int ModalResult() const { return modal_result_; }
  void SetModalResult(int result);

  // Changing the border keeps the client size.
  TBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TBorderStyle style);
  TBorderIcons BorderIcons() const { return border_icons_; }
  void SetBorderIcons(TBorderIcons icons);
  bool StayOnTop() const { return stay_on_top_; }
  void SetStayOnTop(bool stay_on_top);
  const TSizeConstraints& Constraints() const { return constraints_; }
  void SetConstraints(TSizeConstraints constraints);
  // While it is empty the form shows the application's icon.
  const TIcon& Icon() const { return icon_; }
  void SetIcon(TIcon icon);
  bool HasMenuBar() const { return menu_bar_.Handle != nullptr; }
  // Keeps the client size. An empty value takes the bar away.
  void SetMenuBar(MenuBar bar);

  // The control that has the focus while the form is active; null when there is none.
  TControl* ActiveControl() const { return active_control_.Get(); }
  // Also moves the focus when the form is active.
  void SetActiveControl(TControl* control);
  // Makes the tab stop after or before `start` the active control.
  void SelectNext(const TControl* start, bool forward);

  // Handles Tab, Enter, Esc or an arrow that the focused window does not want, also when that is a window of another
  // library inside this form. Returns whether the key is used up.
  virtual bool CMDialogKey(WORD key, TShiftState shift);

  // The work area of the monitor that the form is on.
  RECT MonitorWorkArea() const;

  TPosition Position = poDesigned;
  TDefaultMonitor DefaultMonitor = dmActiveForm;
  // The form's KeyDown sees each key before the focused control does.
  bool KeyPreview = false;
  // The layout is written for 96 pixels per inch. Constraints are not scaled with it.
  bool Scaled = true;
  int HelpContext = 0;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnDeactivate;
  std::function<void(TComponent& sender, TCloseAction& action)> OnClose;

 protected:
  void AfterConstruction() final;
  void BeforeDestruction() override;

  // Here: ReadLayout.
  virtual void Construct();
  // Runs BuildLayout and scales what it built. Returns whether the form's class has a layout.
  bool ReadLayout();
  // Sets up the form and creates its controls. An override calls the inherited one first and returns true.
  virtual bool BuildLayout() { return false; }
  virtual void DoCreate();
  // Called while an exception of DoCreate is being handled. Here it goes to the application's exception event; with
  // the answer false it passes on to the code that creates the form.
  virtual bool HandleCreateException();
  virtual void DoDestroy();
  virtual void Deactivate();

  void CreateParams(WindowParams& params) const override;
  void WindowCreated() override;
  void WindowDestroying() override;
  LRESULT WndProc(const Message& message) override;
  SIZE FitSize(SIZE size) const override;
  SIZE FrameSize() const override;
  void VisibleChanging() override;
  int ShowCommand() const override { return SW_SHOW; }

 private:
  friend class TControl;

  void TakePosition();
  void ShowFrameParts();
  void FocusActiveControl();
  void NoteActiveControl(TControl* control);
  bool SelectSibling(bool forward);
  bool OfferDialogKey(WORD key, TShiftState shift);
  TControl* FindMnemonic(wchar_t letter) const;
  void ShowKeyboardCues();

  TIcon icon_;
  TIcon shown_icon_;
  MenuBar menu_bar_;
  Watch<TControl> active_control_;
  TSizeConstraints constraints_;
  TBorderIcons border_icons_{biSystemMenu, biMinimize, biMaximize};
  TBorderStyle border_style_ = bsSizeable;
  int modal_result_ = mrNone;
  bool stay_on_top_ = false;
  bool modal_ = false;
  bool created_ = false;
  bool positioned_ = false;
};

}  // namespace bv
