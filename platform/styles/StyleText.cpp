#include "platform/styles/StyleText.h"

#include <ranges>

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

constexpr std::wstring_view kNumberSeparators = L", \t";

std::wstring Key(std::wstring_view section, std::wstring_view property) {
  return UpperCase(Concat({section, L"\n", property}));
}

}  // namespace

StyleText::StyleText(std::wstring_view text) {
  std::wstring_view section;
  for (const auto range : std::views::split(text, L'\n')) {
    std::wstring_view line(range.begin(), range.end());
    line = Trim(line.substr(0, line.find(L';')));
    if (line.starts_with(L'[') && line.ends_with(L']')) {
      section = Trim(line.substr(1, line.size() - 2));
    } else if (const std::size_t equals = line.find(L'='); equals != line.npos) {
      values_[Key(section, Trim(line.substr(0, equals)))] = Trim(line.substr(equals + 1));
    }
  }
}

std::wstring_view StyleText::Value(std::wstring_view section, std::wstring_view property) const {
  const auto found = values_.find(Key(section, property));
  return found == values_.end() ? std::wstring_view() : found->second;
}

StyleProperties::StyleProperties(const StyleText& text, std::wstring_view class_name, std::wstring_view part,
                                 std::wstring_view state)
    : text_(text),
      sections_{Concat({class_name, L".", part, L"(", state, L")"}), Concat({class_name, L".", part}),
                Concat({class_name, L"(", state, L")"}), std::wstring(class_name), L"Globals"} {}

std::wstring_view StyleProperties::Text(std::wstring_view property) const {
  for (const std::wstring& section : sections_) {
    if (const std::wstring_view value = text_.Value(section, property); !value.empty()) return value;
  }
  return {};
}

bool StyleProperties::Is(std::wstring_view property, std::wstring_view value) const {
  return SameText(Text(property), value);
}

std::vector<int> StyleProperties::Numbers(std::wstring_view property, std::size_t count) const {
  std::vector<int> numbers;
  const std::wstring_view text = Text(property);
  for (std::size_t end = 0; numbers.size() < count;) {
    const std::size_t start = text.find_first_not_of(kNumberSeparators, end);
    if (start == text.npos) return {};
    end = text.find_first_of(kNumberSeparators, start);
    const std::optional<int> number = TryStrToInt(text.substr(start, end - start));
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

int StyleProperties::Number(std::wstring_view property, int default_value) const {
  const std::vector<int> numbers = Numbers(property, 1);
  return numbers.empty() ? default_value : numbers.front();
}

}  // namespace bv
