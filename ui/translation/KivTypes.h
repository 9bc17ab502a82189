// One text in several languages.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scope.h"
#include "platform/core/StringList.h"

namespace bv {

// A text that belongs to no language, and a text for each language code. Codes may be given in any case and are kept
// upper-cased. Every change but SetIsFile fires OnChange, an operation of several steps more than once.
class TKivMultiSprache : NonCopyable {
 public:
  TKivMultiSprache() = default;
  virtual ~TKivMultiSprache() = default;

  const std::wstring& DefaultText() const { return default_text_; }
  void SetDefaultText(std::wstring_view text);

  // Whether the texts are file names.
  bool IsFile() const { return is_file_; }
  void SetIsFile(bool is_file) { is_file_ = is_file; }

  // The entries in the order of their arrival: text i belongs to code i.
  int Count() const { return language_codes_.Count(); }
  const TWideStringList& LanguageCodes() const { return language_codes_; }
  const TWideStringList& LanguageTexts() const { return language_texts_; }

  // Empty for a code without an entry.
  std::wstring GetText(std::wstring_view code) const;
  void SetText(std::wstring_view code, std::wstring_view text);

  // Removes the default text and all entries; IsFile stays.
  void ClearTexts();
  // Becomes a copy of `other`, apart from OnChange. Null removes the entries and nothing else.
  void Assign(const TKivMultiSprache* other);
  // Takes over the default text and the entries of `other`; further entries and IsFile stay.
  void MergeTexts(const TKivMultiSprache& other);
  // The same without the entries whose text is empty.
  void MergeNonEmptyTexts(const TKivMultiSprache& other);

  std::function<void(TKivMultiSprache& sender)> OnChange;

 protected:
  virtual void DoChange();

 private:
  void Merge(const TKivMultiSprache& other, bool with_empty_texts);

  std::wstring default_text_;
  TWideStringList language_codes_;
  TWideStringList language_texts_;
  bool is_file_ = false;
};

class TKivMultiSpracheList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // Throws EListError for an index outside the list.
  TKivMultiSprache& GetItem(int index) const;
  // Appends a new, empty item.
  TKivMultiSprache& Add();
  void Clear() { items_.clear(); }

 private:
  std::vector<std::unique_ptr<TKivMultiSprache>> items_;
};

}  // namespace bv
