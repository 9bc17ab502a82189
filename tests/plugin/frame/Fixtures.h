// The frame inside the test program, over the stand-in host.
#pragma once

#include "plugin/PluginStart.h"
#include "plugin/Plugin_MainWindow.h"
#include "tests/plugin/TestHost.h"

namespace bv::test {

// Registered as the product is, and as after a fresh load when the object has gone.
struct LoadedFrame {
  LoadedFrame() { RegisterPluginMain(nullptr, nullptr, nullptr, "6.0.2.0", false, true, nullptr, 0, 0); }
  ~LoadedFrame() {
    EndFrame();
    StartFrame();
    SetCurrentLanguage(kKeyLanguage);
  }

  void InitW() const {
    CompletePluginRecord(Host.MainWindow(), reinterpret_cast<TPluginInitRecord*>(&Host->PluginRecord));
  }

  TestHost Host;
};

struct StartedFrame : LoadedFrame {
  StartedFrame() { InitW(); }

  void ChangeLanguage(std::wstring_view language) const {
    Host.SetLanguage(language);
    Host.Call(host::kLanguageChanged);
  }
};

// A form whose layout and notifications the test supplies.
struct TestForm : TKivForm {
  explicit TestForm(std::function<void(TestForm&)> layout = {}) : Layout(std::move(layout)) {}

  bool BuildLayout() override {
    Fire(Layout, *this);
    return true;
  }
  void Idle(bool& /*done*/) override { Fire(OnIdle); }
  void DoLanguageChanged() override { Fire(OnLanguageChanged); }

  std::function<void(TestForm&)> Layout;
  std::function<void()> OnIdle;
  std::function<void()> OnLanguageChanged;
};

}  // namespace bv::test
