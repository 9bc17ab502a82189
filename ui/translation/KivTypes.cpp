#include "ui/translation/KivTypes.h"

#include "platform/core/Component.h"
#include "platform/core/Exception.h"
#include "platform/core/Text.h"

namespace bv {

void TKivMultiSprache::SetDefaultText(std::wstring_view text) {
  default_text_ = text;
  DoChange();
}

std::wstring TKivMultiSprache::GetText(std::wstring_view code) const {
  const int index = language_codes_.IndexOf(UpperCase(code));
  return index < 0 ? std::wstring() : language_texts_[index];
}

void TKivMultiSprache::SetText(std::wstring_view code, std::wstring_view text) {
  const std::wstring upper_code = UpperCase(code);
  if (const int index = language_codes_.IndexOf(upper_code); index >= 0) {
    language_texts_.Put(index, text);
  } else {
    language_texts_.Add(text);
    language_codes_.Add(upper_code);
  }
  DoChange();
}

void TKivMultiSprache::ClearTexts() {
  default_text_.clear();
  Assign(nullptr);
}

void TKivMultiSprache::Assign(const TKivMultiSprache* other) {
  if (other) {
    SetDefaultText(other->default_text_);
    is_file_ = other->is_file_;
    language_codes_ = other->language_codes_;
    language_texts_ = other->language_texts_;
  } else {
    language_codes_.Clear();
    language_texts_.Clear();
  }
  DoChange();
}

void TKivMultiSprache::MergeTexts(const TKivMultiSprache& other) { Merge(other, /*with_empty_texts=*/true); }

void TKivMultiSprache::MergeNonEmptyTexts(const TKivMultiSprache& other) { Merge(other, /*with_empty_texts=*/false); }

void TKivMultiSprache::Merge(const TKivMultiSprache& other, bool with_empty_texts) {
  SetDefaultText(other.default_text_);
  for (int i = 0; i < other.Count(); ++i) {
    const std::wstring& text = other.language_texts_[i];
    if (with_empty_texts || !text.empty()) SetText(other.language_codes_[i], text);
  }
  DoChange();
}

void TKivMultiSprache::DoChange() { Fire(OnChange, *this); }

TKivMultiSprache& TKivMultiSpracheList::GetItem(int index) const { return *items_[CheckIndex(index, items_.size())]; }

TKivMultiSprache& TKivMultiSpracheList::Add() { return *items_.emplace_back(std::make_unique<TKivMultiSprache>()); }

}  // namespace bv
