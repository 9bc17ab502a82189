// Bare controls and forms for the tests of the window layer.
#pragma once

#include "platform/windowing/Application.h"
#include "tests/support/Test.h"
#include "tests/support/Windows.h"

namespace bv::test {

// A tab stop that is clicked by its mnemonic and by its dialog key, and counts the clicks.
class TStop : public TControl {
 public:
  TStop() : TControl({ControlTrait::Mnemonic}, {60, 20}) { SetTabStop(true); }

  void Click() override {
    ++Clicks;
    TControl::Click();
  }

  WORD DialogKey = 0;
  int Clicks = 0;

 protected:
  bool HandleDialogKey(WORD key, TShiftState) override {
    if (key != DialogKey) return false;
    Click();
    return true;
  }
};

// A form with three stops in a row, of which the middle one lies in a container.
class TStopsForm : public TForm {
 public:
  TStop* Stops[3]{};
  TControl* Container = nullptr;

 protected:
  bool BuildLayout() override {
    SetClientSize({300, 100});
    Stops[0] = &CreateChild<TStop>(*this, *this);
    Container = &CreateChild<TControl>(*this, *this);
    Container->SetBounds(100, 0, 80, 40);
    Stops[1] = &CreateChild<TStop>(*this, *Container);
    Stops[2] = &CreateChild<TStop>(*this, *this);
    Stops[2]->SetLeft(200);
    return true;
  }
};

// Collects the messages that reach the application's exception event while it lives.
class ReportedErrors : NonCopyable {
 public:
  TWideStringList Messages;

 private:
  ScopedValue<decltype(TApplication::OnException)> handler_{
      Application().OnException,
      [this](TComponent*, const std::exception& error) { Messages.Add(AnsiToWide(error.what())); }};
};

}  // namespace bv::test
