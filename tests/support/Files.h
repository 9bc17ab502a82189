// Real files and processes for tests.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Scope.h"

namespace bv::test {

// A new, empty folder on the Wine prefix's own drive, which goes with the prefix.
class TempFolder : NonCopyable {
 public:
  TempFolder();

  const std::wstring& Path() const { return path_; }
  std::wstring operator/(std::wstring_view relative) const;

 private:
  std::wstring path_;
};

// The path of a file in the running program's folder.
std::wstring BesideProgram(std::wstring_view relative);

// The visual style file that comes with Wine.
std::wstring SystemStyleFile();

bool Exists(std::wstring_view path);
std::string ReadBytes(std::wstring_view path);
// Creates the folders on the way.
void WriteBytes(std::wstring_view path, std::string_view bytes);

// A child process; killed with this object if it still runs.
class Process : NonCopyable {
 public:
  explicit Process(std::wstring_view program, std::wstring_view arguments = {});
  ~Process();

  HANDLE Handle() const { return process_.Get(); }
  DWORD Id() const { return id_; }
  // The exit code. Throws when the process does not end within two minutes.
  DWORD Wait();

 private:
  UniqueHandle process_;
  DWORD id_ = 0;
};

}  // namespace bv::test
