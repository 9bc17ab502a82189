// A second plug-in with a main module of its own. It tells the host what happens to it in the string list "Log".
#include "foundation/BVException.h"
#include "platform/widgets/Button.h"
#include "plugin/HostServices.h"
#include "plugin/Plugin_MainWindow.h"

namespace bv {
namespace {

void Log(std::wstring_view line) {
  TWideStringList lines;
  ReadHostStringList(L"Log", lines);
  lines.Add(line);
  WriteHostStringList(L"Log", lines);
}

class TProbeForm : public TKivForm {
 protected:
  bool BuildLayout() override {
    Position = poScreenCenter;
    AddButton(L"!!Stückliste", 10).OnClick = [](TComponent&) { Log(L"first"); };
    AddButton(L"Second", 40).OnClick = [](TComponent&) { Log(L"second"); };
    TButton& close = AddButton(L"Close", 70);
    close.Cancel = true;
    close.OnClick = [this](TComponent&) { Close(); };
    OnCreate = [this](TComponent&) {
      SetCaption(GetConfig().ReadString(L"USER\\ProbeTitle", L"no title"));
      TranslateForm(*this);
    };
    OnDestroy = [this](TComponent&) { GetConfig().WriteString(L"Probe\\Farewell", TranslateText(L"!!Ade")); };
    return true;
  }

  void DoLanguageChanged() override { Log(L"language " + GetLanguageCode()); }

 private:
  TButton& AddButton(std::wstring_view caption, int top) {
    auto& button = CreateChild<TButton>(*this, *this);
    button.SetCaption(caption);
    button.SetTop(top);
    return button;
  }
};

void OpenForm() { Create<TProbeForm>(FormDllMainWindow()).Show(); }

void Fail() { throw BVException(L"Menüfehler"); }

void OnStart(bool is_authoring_host) { Log(is_authoring_host ? L"start in the authoring edition" : L"start"); }

void OnRecord(TPluginInitRecord& record, bool /*is_authoring_host*/) {
  Log(record.GetJniStrings && !record.LanguageChanged ? L"record, partly filled" : L"record");
}

void OnAfterStart(bool /*is_authoring_host*/) {
  Log(L"after start");
  AddHostMenuItem(L"Tools", L"Öffnen", L"€", MenuClick<OpenForm>);
  AddHostMenuItem(L"Tools", L"Fail", {}, MenuClick<Fail>);
}

void StartProbe() {
  RegisterPluginMain(OnStart, nullptr, OnRecord, "", true, true, OnAfterStart, 0, 0);
  if (GetEnvironmentVariableW(L"PROBE_FAILS", nullptr, 0)) throw Exception(L"The probe does not start");
}

void EndProbe() { PluginConfig().WriteBool(L"Probe\\Ended", true); }

}  // namespace

constinit const Module kMainModule{StartProbe, EndProbe};

}  // namespace bv
