// A real file store for a test.
#pragma once

#include "config/files/KivConfigExe.h"
#include "tests/support/Files.h"
#include "tests/support/Test.h"

namespace bv::test {

class Store {
 public:
  Store() { WriteBytes(Path, R"(<?xml version="1.0" encoding="UTF-8"?><BRENVIK Version="1.1"/>)"); }

  // A new configuration object over the file.
  template <class Config = TKivConfigExe>
  ScopedComponent<Config> Open() const {
    auto config = CreateScoped<Config>();
    REQUIRE(config->SetMainConfigFile(Path, /*raise_on_error=*/true));
    return config;
  }

  const TempFolder Folder;
  const std::wstring Path = Folder / L"Catalogue.cfg";
};

}  // namespace bv::test
