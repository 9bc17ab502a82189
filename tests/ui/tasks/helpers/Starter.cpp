// A DLL that starts a program as a plug-in would: a hidden form drains the queue, under the host's message loop.
#include "platform/core/UiQueue.h"
#include "platform/windowing/Application.h"
#include "platform/windowing/Form.h"
#include "ui/Layer.h"
#include "ui/tasks/BVStartExtPrg.h"

namespace {

using namespace bv;

class HiddenForm : public TForm {
  LRESULT WndProc(const Message& message) override {
    if (message.Id == WM_NULL) CheckSynchronize();
    return TForm::WndProc(message);
  }
};

}  // namespace

// Counts the steps of waiting in `steps`.
extern "C" __declspec(dllexport) void StartProgram(const wchar_t* program, const wchar_t* arguments, int* steps) {
  auto& form = Application().CreateForm<HiddenForm>();
  SetWakeMainThread([window = form.Handle()] { PostMessageW(window, WM_NULL, 0, 0); });
  auto& starter = Create<TBVStartExtPrg>(form);
  starter.SetAppPathAndName(program);
  starter.SetCmdLine(arguments);
  starter.SetWaitOptions({poForceExit});
  starter.OnProgress = [steps](TComponent&) { ++*steps; };
  starter.Start();
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* process_ends) {
  if (reason == DLL_PROCESS_ATTACH) return IgnoreErrors([] { StartModules(kUiLayer); });
  if (reason == DLL_PROCESS_DETACH && !process_ends) EndModules(kUiLayer);
  return TRUE;
}
