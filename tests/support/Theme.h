// A customer's theme files, with this program as the host.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tests/support/Files.h"

namespace bv::test {

// The places of the two files. They are removed at the start and at the end of this object's life.
class ThemeFiles : NonCopyable {
 public:
  ThemeFiles() { Remove(); }
  ~ThemeFiles() { Remove(); }

  const std::wstring MapFile = BesideProgram(L"BVTheme.ini");
  const std::wstring StyleFile = BesideProgram(L"BVTheme.msstyles");

 private:
  void Remove() const;
};

// The file of the system's style with the blue of these bitmaps inverted. Windows' own controls are drawn from the
// system's style, so only such a copy shows who has drawn a control.
std::string RecoloredStyle(std::span<const std::wstring_view> bitmaps);

}  // namespace bv::test
