// The INI text in which a visual style describes its parts. Names ignore case.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bv {

class StyleText {
 public:
  // Lines that are neither a section's name nor a property are skipped.
  explicit StyleText(std::wstring_view text);

  // Empty when the section has no such property.
  std::wstring_view Value(std::wstring_view section, std::wstring_view property) const;

 private:
  std::map<std::wstring, std::wstring> values_;
};

// The properties of one part in one state: its own, else those of the part, of its class, and of the whole style.
class StyleProperties {
 public:
  StyleProperties(const StyleText& text, std::wstring_view class_name, std::wstring_view part, std::wstring_view state);

  // Empty when the property is not given.
  std::wstring_view Text(std::wstring_view property) const;
  bool Is(std::wstring_view property, std::wstring_view value) const;

  // The `count` integers that the value starts with; empty when it has fewer.
  std::vector<int> Numbers(std::wstring_view property, std::size_t count) const;
  int Number(std::wstring_view property, int default_value) const;

 private:
  const StyleText& text_;
  std::vector<std::wstring> sections_;
};

}  // namespace bv
