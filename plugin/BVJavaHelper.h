// Finds the private Java runtime that may come with the host.
#pragma once

#include <string>
#include <string_view>

namespace bv {

struct TJavaEnvProps {
  std::wstring JavaRoot;
  std::wstring JavaBin;
  std::wstring JavaExe;
  std::wstring JvmDll;
};

void StartJavaHelper();
void EndJavaHelper();

// What was found for the host program's folder when the library was loaded.
const TJavaEnvProps& HostJavaRuntime();

// The newest complete runtime below a folder "BVJava" in or beside `folder`; all empty when there is none.
TJavaEnvProps LocateJavaRuntime(std::wstring_view folder);

// The part before the last backslash; empty when there is none.
std::wstring ParentFolder(std::wstring_view path);

}  // namespace bv
