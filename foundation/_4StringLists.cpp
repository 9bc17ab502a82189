#include "foundation/_4StringLists.h"

#include "platform/core/Exception.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

template <class Char>
std::basic_string<Char> Join(const BasicStringList<Char>& list, std::basic_string_view<Char> separator, bool trailing) {
  std::basic_string<Char> text;
  for (const auto& item : list) text.append(item).append(separator);
  if (!trailing && !list.Empty()) text.resize(text.size() - separator.size());
  return text;
}

// `values` may point into `list`.
template <class Char>
void Refill(BasicStringList<Char>& list, BasicStringList<Char> values) {
  values.SetSorted(list.Sorted());
  list = std::move(values);
}

std::wstring_view WithoutEnclosingQuotes(std::wstring_view field, wchar_t quote) {
  const std::size_t first = field.find_first_not_of(L' ');
  const std::size_t last = field.find_last_not_of(L' ');
  const bool enclosed = first != last && field[first] == quote && field[last] == quote;
  return enclosed ? field.substr(first + 1, last - first - 1) : field;
}

// Takes one field after the other off a text.
class FieldScanner {
 public:
  FieldScanner(std::wstring_view text, std::wstring_view separator, wchar_t quote)
      : rest_(text), separator_(separator), quote_(quote) {}

  // The text up to the next separator outside quotes, or to the end.
  std::wstring TakeField() {
    std::wstring field;
    if (quote_ != kNoQuote) TakeQuotedStart(field);
    const std::wstring_view plain = rest_.substr(0, rest_.find(separator_));
    field += plain;
    rest_.remove_prefix(plain.size());
    if (quote_ == kNoQuote) return field;
    return std::wstring(WithoutEnclosingQuotes(field, quote_));
  }

  // Follows TakeField; false at the end of the text.
  bool TakeSeparator() {
    if (rest_.empty()) return false;
    rest_.remove_prefix(separator_.size());
    return true;
  }

  bool Balanced() const { return balanced_; }

 private:
  // Takes the leading spaces and, when a quote follows them, everything up to and including the closing one.
  void TakeQuotedStart(std::wstring& field) {
    while (!rest_.starts_with(separator_) && TakeChar(rest_, L' ')) field += L' ';
    if (!TakeChar(rest_, quote_)) return;
    field += quote_;
    while (!rest_.empty()) {
      field += rest_.front();
      rest_.remove_prefix(1);
      if (field.back() == quote_ && !TakeChar(rest_, quote_)) return;
    }
    balanced_ = false;
  }

  std::wstring_view rest_;
  const std::wstring_view separator_;
  const wchar_t quote_;
  bool balanced_ = true;
};

}  // namespace

std::wstring JoinStrings(const TWideStringList& list, std::wstring_view separator, bool trailing) {
  return Join(list, separator, trailing);
}

std::string JoinAnsiStrings(const TStringList& list, std::string_view separator, bool trailing) {
  return Join(list, separator, trailing);
}

void ArrayToWideList(TWideStringList& list, std::initializer_list<std::wstring_view> values) {
  Refill(list, TWideStringList(values));
}

void StringsFromArray(TStringList& list, std::initializer_list<std::string_view> values) {
  Refill(list, TStringList(values));
}

bool SplitStrings(TWideStringList& list, std::wstring_view text, std::wstring_view separator, wchar_t quote,
                  bool keep_trailing_empty) {
  if (separator.empty()) throw Exception(L"SplitStrings: the separator is empty");
  FieldScanner scanner(text, separator, quote);
  TWideStringList fields;
  std::wstring field = scanner.TakeField();
  for (; scanner.TakeSeparator(); field = scanner.TakeField()) fields.Add(field);
  if (!field.empty() || (keep_trailing_empty && text.ends_with(separator))) fields.Add(field);
  Refill(list, std::move(fields));
  return scanner.Balanced();
}

void SplitText(TWideStringList& list, std::wstring_view text, std::wstring_view separator, wchar_t quote,
               bool keep_trailing_empty) {
  SplitStrings(list, text, separator, quote, keep_trailing_empty);
}

void SplitLines(TWideStringList& list, std::wstring_view text) { SplitText(list, text, kLineBreak); }

}  // namespace bv
