// One INI value as a row of typed elements, counted from 0. Reading beyond the last one throws EListError; writing
// there adds empty elements.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/StringList.h"
#include "platform/graphics/Font.h"

namespace bv {

class TCommaSeparatedInfo {
 public:
  // The elements of a font value. The four styles follow in the order of TFontStyle.
  enum FontElement { kName = 0, kSize = 1, kFirstStyle = 2, kColor = 6, kCharset = 7, kPitch = 8 };

  // See CommaText.h.
  void SetText(std::wstring_view text);
  std::wstring GetText() const;

  const std::wstring& GetElement(int index) const { return Elements[index]; }
  void SetElement(int index, std::wstring_view text);

  // -1 for a text that is no number.
  int GetInt(int index) const;
  void SetInt(int index, int value);

  // "1" or empty.
  bool GetBool(int index) const { return GetElement(index) == L"1"; }
  void SetBool(int index, bool value) { SetElement(index, value ? L"1" : L""); }

  // Bare hexadecimal digits, else a colour's name or number, else black.
  TColor GetColor(int index) const;
  void SetColor(int index, TColor color);

  TFontStyles GetFontStyle() const;
  void SetFontStyle(TFontStyles style);

  TWideStringList Elements;
};

// The variant that holds a font.
class TCSIFont : public TCommaSeparatedInfo {};

}  // namespace bv
