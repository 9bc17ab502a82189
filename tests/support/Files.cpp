#include "tests/support/Files.h"

#include "platform/core/Exception.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"

namespace bv::test {

TempFolder::TempFolder() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  static int count = 0;
  path_ = Concat({temp, L"test", std::to_wstring(GetCurrentProcessId()), L"-", std::to_wstring(++count)});
  if (!CreateDirectoryW(path_.c_str(), nullptr)) RaiseLastOSError();
}

std::wstring TempFolder::operator/(std::wstring_view relative) const { return Concat({path_, L"\\", relative}); }

std::wstring BesideProgram(std::wstring_view relative) {
  const std::wstring program = ModuleFileName(nullptr);
  return program.substr(0, program.rfind(L'\\') + 1).append(relative);
}

std::wstring SystemStyleFile() { return LR"(C:\windows\resources\themes\light\light.msstyles)"; }

bool Exists(std::wstring_view path) {
  return GetFileAttributesW(std::wstring(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ReadBytes(std::wstring_view path) { return TFileStream(path, FileMode::ReadShared).ReadToEnd(); }

void WriteBytes(std::wstring_view path, std::string_view bytes) {
  for (auto end = path.find(L'\\'); end != path.npos; end = path.find(L'\\', end + 1)) {
    CreateDirectoryW(std::wstring(path.substr(0, end)).c_str(), nullptr);
  }
  TFileStream(path, FileMode::Create).Write(bytes);
}

Process::Process(std::wstring_view program, std::wstring_view arguments) {
  std::wstring command = Concat({L"\"", program, L"\" ", arguments});
  STARTUPINFOW startup{.cb = sizeof startup};
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
    RaiseLastOSError();
  }
  const UniqueHandle thread(info.hThread);
  process_.Reset(info.hProcess);
  id_ = info.dwProcessId;
}

Process::~Process() {
  if (TerminateProcess(Handle(), 1)) WaitForSingleObject(Handle(), INFINITE);
}

DWORD Process::Wait() {
  constexpr DWORD kPatience = 120'000;
  if (WaitForSingleObject(Handle(), kPatience) != WAIT_OBJECT_0) throw Exception(L"The child process does not end");
  DWORD exit_code = 0;
  GetExitCodeProcess(Handle(), &exit_code);
  return exit_code;
}

}  // namespace bv::test
