#include "foundation/NullBasedString.h"

#include "foundation/UnicodeHelper.h"
#include "platform/core/Exception.h"

namespace bv {
namespace {

constexpr char kItemTag = 's';

std::wstring DecodeItem(std::string_view item, bool utf8) { return utf8 ? Utf8ToWide(item) : AnsiToWide(item); }

// Calls `put` with each unit of the block.
template <class Char, class Put>
void Pack(const BasicStringList<Char>& list, Put put) {
  for (const auto& item : list) {
    put(kItemTag);
    for (const Char unit : TextAt(item.c_str())) put(unit);
    put(Char{});
  }
  if (list.Empty()) put(Char{});
  put(Char{});
}

// The bytes by which a wide block of `size` bytes grows.
constexpr std::size_t GrowthStep(std::size_t size) {
  constexpr std::size_t kSmallStep = 512, kMediumStep = 4096, kLargeStep = 16384;
  constexpr std::size_t kMediumFrom = 2048, kLargeFrom = 16384;
  if (size < kMediumFrom) return kSmallStep;
  return size < kLargeFrom ? kMediumStep : kLargeStep;
}

// `index` lies inside the block or right behind it.
void PutBlockUnit(std::wstring& block, std::size_t index, wchar_t unit) {
  if (index == block.size()) block.append(GrowthStep(index * sizeof(wchar_t)) / sizeof(wchar_t), L'\0');
  block[index] = unit;
}

// Calls `add` with each item.
template <class Char, class Add>
void Unpack(const Char* block, std::size_t size, Add add) {
  if (!block) return;
  const auto raise_wrong_format = [] { throw Exception(L"Wrong Format NullBasedString"); };
  std::size_t position = 0;
  const auto take_unit = [&] {
    if (position == size) raise_wrong_format();
    return block[position++];
  };
  while (const Char tag = take_unit()) {
    if (tag != kItemTag) raise_wrong_format();
    const Char* const item = block + position;
    std::size_t length = 0;
    while (take_unit()) ++length;
    add(std::basic_string_view(item, length));
  }
}

}  // namespace

TStringList WideListToAnsiList(const TWideStringList& list, bool utf8) {
  TStringList result;
  for (const std::wstring& item : list) result.Add(utf8 ? WideToUtf8(item) : WideToAnsi(item));
  return result;
}

TWideStringList AnsiListToWideList(const TStringList& list, bool utf8) {
  TWideStringList result;
  for (const std::string& item : list) result.Add(DecodeItem(item, utf8));
  return result;
}

void ListToNullBased(std::span<char> buffer, const TStringList& list) {
  std::string block;
  Pack(list, [&](char unit) { block += unit; });
  if (block.size() > buffer.size()) {
    throw Exception(
        WideFormatStr(L"Die Liste (%d Bytes) passt nicht in den Puffer (%d Bytes)", {block.size(), buffer.size()}));
  }
  block.copy(buffer.data(), block.size());
}

void WideListToNullBased(std::span<char> buffer, const TWideStringList& list, bool utf8) {
  ListToNullBased(buffer, WideListToAnsiList(list, utf8));
}

std::wstring WideListToWideNullBased(const TWideStringList* list) {
  std::wstring block;
  std::size_t index = 0;
  if (list) Pack(*list, [&](wchar_t unit) { PutBlockUnit(block, index++, unit); });
  block.resize(index);
  return block;
}

void NullBasedToList(const char* block, TStringList& list, std::size_t size) {
  list.Clear();
  Unpack(block, size, [&](std::string_view item) { list.Add(item); });
}

void NullBasedToWideList(const char* block, TWideStringList& list, bool utf8, std::size_t size) {
  list.Clear();
  Unpack(block, size, [&](std::string_view item) { list.Add(DecodeItem(item, utf8)); });
}

void WideNullBasedToWideList(const wchar_t* block, TWideStringList& list, std::size_t size) {
  list.Clear();
  Unpack(block, size, [&](std::wstring_view item) { list.Add(item); });
}

}  // namespace bv
