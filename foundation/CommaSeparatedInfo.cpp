#include "foundation/CommaSeparatedInfo.h"

#include "platform/core/CommaText.h"
#include "platform/core/Numbers.h"

namespace bv {
namespace {

constexpr TFontStyle kStyles[] = {fsBold, fsItalic, fsUnderline, fsStrikeOut};

int ElementOf(TFontStyle style) { return TCommaSeparatedInfo::kFirstStyle + static_cast<int>(style); }

}  // namespace

void TCommaSeparatedInfo::SetText(std::wstring_view text) { Elements = FromCommaText(text); }

std::wstring TCommaSeparatedInfo::GetText() const { return ToCommaText(Elements); }

void TCommaSeparatedInfo::SetElement(int index, std::wstring_view text) {
  const std::wstring element(text);  // `text` may lie in the list that is about to grow
  while (Elements.Count() <= index) Elements.Add(L"");
  Elements.Put(index, element);
}

int TCommaSeparatedInfo::GetInt(int index) const { return TryStrToInt(GetElement(index)).value_or(-1); }

void TCommaSeparatedInfo::SetInt(int index, int value) { SetElement(index, IntToStr(value)); }

TColor TCommaSeparatedInfo::GetColor(int index) const {
  const std::wstring& text = GetElement(index);
  const int number = TryStrToInt(L"$" + text).value_or(-1);
  return number != -1 ? static_cast<TColor>(number) : TryStringToColor(text).value_or(clBlack);
}

void TCommaSeparatedInfo::SetColor(int index, TColor color) { SetElement(index, ColorToString(color)); }

TFontStyles TCommaSeparatedInfo::GetFontStyle() const {
  TFontStyles result;
  for (const TFontStyle style : kStyles) result.Set(style, GetBool(ElementOf(style)));
  return result;
}

void TCommaSeparatedInfo::SetFontStyle(TFontStyles style) {
  for (const TFontStyle member : kStyles) SetBool(ElementOf(member), style.Has(member));
}

}  // namespace bv
