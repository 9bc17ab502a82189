// A font as a value. Its Windows handle is made when it is first needed and shared between copies.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/FlagSet.h"
#include "platform/core/Handle.h"
#include "platform/graphics/Color.h"

namespace bv {

enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = FlagSet<TFontStyle>;

enum TFontPitch : std::uint8_t { fpDefault, fpVariable, fpFixed };

class TFont {
 public:
  // Tahoma, 8 points, clWindowText.
  TFont();
  explicit TFont(const LOGFONTW& description);
  // Copying and assigning take everything but OnChange.
  TFont(const TFont& other);
  TFont& operator=(const TFont& other);
  bool operator==(const TFont& other) const;

  const std::wstring& Name() const { return data_.Name; }
  void SetName(std::wstring_view name);

  // Points on the screen, and pixels (negative: without internal leading). Setting one sets the other.
  int Size() const;
  void SetSize(int points);
  int Height() const;
  void SetHeight(int pixels);
  // Scales a height that was given in pixels. A size in points follows the screen by itself.
  void ScaleBy(int multiplier, int divisor);

  TFontStyles Style() const { return data_.Style; }
  void SetStyle(TFontStyles style);
  TColor Color() const { return data_.Color; }
  void SetColor(TColor color);
  std::uint8_t Charset() const { return data_.Charset; }
  void SetCharset(std::uint8_t charset);
  TFontPitch Pitch() const { return data_.Pitch; }
  void SetPitch(TFontPitch pitch);

  // Valid until the font is changed or destroyed; during OnChange the previous handle still is.
  HFONT Handle() const;

  // Called after each change of a value.
  std::function<void()> OnChange;

 private:
  struct Data {
    std::wstring Name = L"Tahoma";
    int Extent = 8;
    bool InPoints = true;  // Extent is a size; otherwise a height
    TFontStyles Style;
    TColor Color = clWindowText;
    std::uint8_t Charset = DEFAULT_CHARSET;
    TFontPitch Pitch = fpDefault;

    bool operator==(const Data&) const = default;
  };

  // Filled by whichever copy first needs the handle.
  using HandleSlot = std::shared_ptr<UniqueGdi<HFONT>>;

  void SetExtent(int extent, bool in_points);
  const HandleSlot& SharedHandle() const;
  void Changed(HandleSlot handle = nullptr);

  Data data_;
  mutable HandleSlot handle_;
};

}  // namespace bv
