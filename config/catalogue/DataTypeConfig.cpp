#include "config/catalogue/DataTypeConfig.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace bv {
namespace {

bool HasLanguageText(const TKivMultiSprache& texts) {
  return std::ranges::any_of(texts.LanguageTexts(), [](const std::wstring& text) { return !text.empty(); });
}

}  // namespace

void TBooleanTypeConfig::Assign(const TTypeConfig& source) {
  if (const auto* other = dynamic_cast<const TBooleanTypeConfig*>(&source)) BoolVisVariant = other->BoolVisVariant;
}

void TPriceTypeConfig::Assign(const TTypeConfig& source) {
  const auto* other = dynamic_cast<const TPriceTypeConfig*>(&source);
  if (!other) return;
  PriceUseDefCurr = other->PriceUseDefCurr;
  PriceLandCode = other->PriceLandCode;
  PriceUseOsSettings = other->PriceUseOsSettings;
  PricePreDecCount = other->PricePreDecCount;
  PriceDecCount = other->PriceDecCount;
  PriceDecChar = other->PriceDecChar;
  PriceShowCurrSymbol = other->PriceShowCurrSymbol;
  PriceAlignment = other->PriceAlignment;
  PriceFontBold = other->PriceFontBold;
  PriceShowAltText = other->PriceShowAltText;
}

TPicConfig* TPicConfigs::Items(int index) const {
  return index >= 0 && index < Count() ? items_[index].get() : nullptr;
}

TPicConfig& TPicConfigs::AddEmpty() { return *items_.emplace_back(std::make_unique<TPicConfig>()); }

int TPicConfigs::AddPic(std::wstring_view name, int position) {
  AddEmpty() = {.Name = std::wstring(name), .OrderPosition = position};
  return Count() - 1;
}

void TPicConfigs::Assign(const TPicConfigs& source) {
  if (&source == this) return;
  Clear();
  for (const auto& item : source.items_) AddPic(item->Name, item->OrderPosition);
}

void TPictureTypeConfig::Assign(const TTypeConfig& source) {
  const auto* other = dynamic_cast<const TPictureTypeConfig*>(&source);
  if (!other) return;
  UseConfigOrder = other->UseConfigOrder;
  Pics.Assign(other->Pics);
}

void TEnumTypeConfig::Assign(const TTypeConfig& source) {
  if (const auto* other = dynamic_cast<const TEnumTypeConfig*>(&source)) EnumListBox = other->EnumListBox;
}

void TSoEnumTypeConfig::Assign(const TTypeConfig& source) {
  const auto* other = dynamic_cast<const TSoEnumTypeConfig*>(&source);
  if (!other) return;
  SoEnumSeparator = other->SoEnumSeparator;
  IsLineBreak = other->IsLineBreak;
  SoEnumListBox = other->SoEnumListBox;
}

std::wstring TSoEnumTypeConfig::GetSeparator(bool one_line, bool html) const {
  if (!IsLineBreak) return SoEnumSeparator;
  if (one_line) return L" ";
  return std::wstring(html ? L"<br>" : kLineBreak);
}

void TDateTypeConfig::Assign(const TTypeConfig& source) {
  const auto* other = dynamic_cast<const TDateTypeConfig*>(&source);
  if (!other) return;
  DateFlag = other->DateFlag;
  DateText.Assign(&other->DateText);
}

void TFormatStringTypeConfig::Assign(const TTypeConfig& source) {
  const auto* other = dynamic_cast<const TFormatStringTypeConfig*>(&source);
  if (!other || other == this) return;
  Clear();
  FormatStringDB = other->FormatStringDB;
  FormatStringDBRegex = other->FormatStringDBRegex;
  FormatStringVisualMultiSprach.Assign(&other->FormatStringVisualMultiSprach);
  CharsToRemoveAtVisToDBConversion = other->CharsToRemoveAtVisToDBConversion;
  for (int i = 0; i < other->FormatCount(); ++i) AddFormat(other->GetFormatInDB(i), *other->GetFormatVis(i));
}

void TFormatStringTypeConfig::AddFormat(std::wstring_view in_db, const TKivMultiSprache& vis) {
  FormatInDBList.Add(in_db);
  FormatVisList.Add().MergeNonEmptyTexts(vis);
}

std::wstring TFormatStringTypeConfig::GetFormatInDB(int index) const {
  return index >= 0 && index < FormatCount() ? FormatInDBList[index] : std::wstring();
}

TKivMultiSprache* TFormatStringTypeConfig::GetFormatVis(int index) const {
  return index >= 0 && index < FormatCount() ? &FormatVisList.GetItem(index) : nullptr;
}

void TFormatStringTypeConfig::Clear() {
  FormatStringDB.clear();
  FormatStringDBRegex.clear();
  FormatStringVisualMultiSprach.ClearTexts();
  FormatInDBList.Clear();
  FormatVisList.Clear();
}

bool TFormatStringTypeConfig::HasSettings() const {
  for (int i = 0; i < FormatCount(); ++i) {
    if (!FormatInDBList[i].empty() || HasLanguageText(FormatVisList.GetItem(i))) return true;
  }
  return !FormatStringDB.empty() || !FormatStringDBRegex.empty() || !CharsToRemoveAtVisToDBConversion.empty() ||
         HasLanguageText(FormatStringVisualMultiSprach);
}

}  // namespace bv
