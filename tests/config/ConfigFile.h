// A configuration over a file of its own, for tests.
#pragma once

#include <string>
#include <string_view>

#include "config/files/KivConfigExe.h"
#include "tests/support/Files.h"

namespace bv::test {

// `elements` inside the root element.
inline std::string BvkFile(std::string_view elements) { return "<BRENVIK>" + std::string(elements) + "</BRENVIK>"; }

// `Config` is a TKivConfigExe or a descendant.
template <class Config = TKivConfigExe>
struct ConfigFile {
  explicit ConfigFile(std::string_view elements = {}) {
    WriteBytes(Path, BvkFile(elements));
    Object->SetMainConfigFile(Path, true);
  }

  Config* operator->() const { return Object.Get(); }
  Config& operator*() const { return *Object; }

  TempFolder Folder;
  std::wstring Path = Folder / L"Main.BVK";
  ScopedComponent<Config> Object = CreateScoped<Config>();
};

// What one of the interface's list operations fills in, over an item that must not survive.
inline TWideStringList ListOf(void (IKivConfigNat::*read)(std::wstring_view, TWideStringList&), IKivConfigNat& config,
                              std::wstring_view key) {
  TWideStringList list{L"stale"};
  (config.*read)(key, list);
  return list;
}

}  // namespace bv::test
