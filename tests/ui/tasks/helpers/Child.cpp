// The program that the tests start. Its argument says how it behaves:
//   obey, ignore   has a window titled "tasks-child", which ends the program on WM_CLOSE or does not
//   busy           never becomes ready for input
//   anything else  writes its show command and command line to "started.txt" in its working folder and exits with 7
#include <windows.h>

#include <string>

namespace {

int RunWindow(bool obey) {
  CreateWindowW(L"STATIC", L"tasks-child", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0 && !(obey && message.message == WM_CLOSE)) {
  }
  return 5;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* arguments, int show) {
  const std::wstring mode = arguments;
  if (mode == L"obey" || mode == L"ignore") return RunWindow(mode == L"obey");
  if (mode == L"busy") Sleep(INFINITE);
  const std::wstring report = std::to_wstring(show) + L" " + GetCommandLineW();
  DWORD written = 0;
  WriteFile(CreateFileW(L"started.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr), report.data(),
            report.size() * sizeof(wchar_t), &written, nullptr);
  return 7;
}
