// A customer's style and colours, for the length of a scene.
#pragma once

#include "tests/support/Files.h"
#include "tests/support/Test.h"
#include "ui/theming/BVHooking.h"
#include "ui/theming/_4Theming.h"

namespace bv::gallery {

// As a doctest fixture it is built before the scene's body and destroyed after it, also when a
// REQUIRE ends the scene early.
class CustomerTheme {
 public:
  CustomerTheme() {
    // Lives only until the constructor returns, so LoadColorMap has to read the file here.
    const test::TempFolder folder;
    test::WriteBytes(folder / L"Colors.ini",
                     "[Colormap]\r\nCOLOR_BTNFACE=0xD2E8F5\r\nCOLOR_WINDOW=0xF0FAFF\r\nCOLOR_HIGHLIGHT=0x1E64B4\r\n");
    LoadThemeFile(test::SystemStyleFile());
    REQUIRE(LoadColorMap(folder / L"Colors.ini"));
    InstallColorHooks();
  }
  // Ends both layers and starts them again, so the customer's style does not carry over into later
  // scenes.
  ~CustomerTheme() {
    EndTheming();
    EndHooking();
    StartHooking();
    StartTheming();
  }
};

}  // namespace bv::gallery
