// The base of every form, the stack of the forms that are shown modally, and the fail log.
#pragma once

#include <exception>

#include "platform/windowing/Form.h"

namespace bv {

void StartBVForms();
void EndBVForms();

// Has the user-interface font, HTML hints and a minimum size that is scaled to the screen. A descendant overrides
// BuildLayout or SkipFormResource; otherwise its creation throws EResNotFound. An exception of OnCreate reaches the
// code that creates the form.
class TBVForm : public TForm {
 public:
  // Without a leading "DEBUG - ".
  std::wstring Caption() const override;
  void SetCaption(std::wstring_view caption) override;

  // Keeps the form on the modal stack meanwhile. Minimising it minimises the application, until the form closes.
  int ShowModal() override;
  bool IsModal() const { return InModalLoop(); }

  // A size written for 96 pixels per inch, on this screen.
  static int ScaleToScreen(int value) { return ScalePixels(value); }

  virtual int GetHelpContext() const { return HelpContext; }
  // Whether CorrectModalFocus leaves the focus with this form.
  virtual bool IgnoreFocusCorrection() const { return false; }
  // Whether the form is built without any layout.
  virtual bool SkipFormResource() const { return false; }

 protected:
  // CreateNew, then the layout, then the main form's icon.
  void Construct() override;
  // Sets up the empty form. The first one also installs LogAndShowException and the HTML hint window.
  virtual void CreateNew();
  void DoCreate() override;
  bool HandleCreateException() override { return false; }
  void Deactivate() override;
  LRESULT WndProc(const Message& message) override;

 private:
  LRESULT WMSysCommand(const Message& message);

  bool MinimizedWhileModal = false;
};

// Puts the application's title back when it is restored: while it is minimised, the title may show progress.
class TAppEventsHandler : public TComponent {
 public:
  // Takes the application's minimise and restore events, each only when it is free.
  TAppEventsHandler();
  ~TAppEventsHandler() override;

  static void AppMinimized(TComponent& sender);
  static void AppRestored(TComponent& sender);
};

// The form that was shown modally last and still is; null when there is none.
TBVForm* TopModalForm();

// Gives the focus back to the top modal form when another of our forms has taken the foreground. Returns whether it
// did.
bool CorrectModalFocus();

// The application's exception event: writes the time and the message to "ZALFail.log" in the user's documents folder,
// as far as that can be done, and shows the error. Nothing happens for an empty message.
void LogAndShowException(TComponent* sender, const std::exception& error);

}  // namespace bv
