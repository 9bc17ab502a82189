/*
 * Checks joining and splitting of string lists and their packing into blocks, narrow and wide. In
 * a block each item is an "s", its text and a NUL, and one more NUL ends the whole. The tests go
 * from round trips to buffers that are too small, wrong formats and damaged blocks placed against
 * unreadable memory.
 */
#include <memory>

#include "foundation/NullBasedString.h"
#include "foundation/_4StringLists.h"
#include "platform/core/Exception.h"
#include "tests/support/Mutator.h"
#include "tests/support/Test.h"

namespace bv::test {

using namespace std::literals;

TEST_CASE("lists are joined") {
  CHECK(JoinStrings({L"a", L"", L"c"}, L", ") == L"a, , c");
  CHECK(JoinAnsiStrings({"a", "b"}, ";", true) == "a;b;");
  // The closing separator follows a last item, so an empty list gives no text at all.
  CHECK(JoinStrings({}, L";", true).empty());
}

TEST_CASE("texts are split at separators outside quotes") {
  // A quote counts only at the start of an item, after optional spaces. If text follows the
  // closing quote, as in " 'd;'e ", the separator inside is still protected but the item keeps its
  // quotes and spaces. Balanced is false when an opening quote is never closed.
  const struct {
    std::wstring_view Text, Separator;
    wchar_t Quote;
    bool KeepTrailingEmpty;
    TWideStringList Items;
    bool Balanced = true;
  } cases[] = {
      {L"", L";", kNoQuote, true, {}},
      {L";a;;b;", L";", kNoQuote, false, {L"", L"a", L"", L"b"}},
      {L"a||b||", L"||", kNoQuote, true, {L"a", L"b", L""}},
      {L"a|||", L"||", kNoQuote, true, {L"a", L"|"}},
      {L" 'x;y' ;z", L";", L'\'', false, {L"x;y", L"z"}},
      {L"'a''b';'';''", L";", L'\'', true, {L"a'b", L""}},
      {L"a'b;c'; 'd;'e ; ", L";", L'\'', false, {L"a'b", L"c'", L" 'd;'e ", L" "}},
      {L"a  'b c'", L" ", L'\'', false, {L"a", L"", L"b c"}},
      {L"'ab;c", L";", L'\'', false, {L"'ab;c"}, false},
      {L"'", L";", L'\'', false, {L"'"}, false},
  };
  for (const auto& each : cases) {
    CAPTURE(each.Text);
    // The old item shows that a split replaces the content, even when the text is empty.
    TWideStringList list{L"old"};
    CHECK(SplitStrings(list, each.Text, each.Separator, each.Quote, each.KeepTrailingEmpty) == each.Balanced);
    CHECK(list == each.Items);
  }
}

TEST_CASE("a list can be split from its own item, but not at an empty separator") {
  TWideStringList list{L"a first line\r\nand\na second\r\n"};
  // The text belongs to the list being refilled, so it must not be lost before it has been read.
  // Only CR LF ends a line; the lone LF stays inside its item.
  SplitLines(list, list[0]);
  CHECK_THROWS_AS(SplitText(list, L"abc", L""), Exception);
  // Also shows that the refused split above left the list as it was.
  CHECK(list == TWideStringList{L"a first line", L"and\na second"});
}

TEST_CASE("lists are packed and read back") {
  const TWideStringList list{L"äb", L"", L"x\0y"sv};
  // An item is cut at its first NUL, because a NUL ends an item in the block.
  const TWideStringList cut{L"äb", L"", L"x"};
  TWideStringList read{L"old"};
  // The literals are broken before the "b", which would otherwise be read as a further digit of
  // the hexadecimal escape.
  for (const auto& [utf8, block] : {std::pair{true,
                                              "s\xC3\xA4"
                                              "b\0s\0sx\0\0"sv},
                                    {false,
                                     "s\xE4"
                                     "b\0s\0sx\0\0"sv}}) {
    // Exactly as large as the block, so packing has to manage without a spare byte.
    std::string buffer(block.size(), '.');
    WideListToNullBased(buffer, list, utf8);
    CHECK(buffer == block);
    NullBasedToWideList(block.data(), read, utf8, block.size());
    CHECK(read == cut);
  }
  const std::wstring wide = WideListToWideNullBased(&list);
  CHECK(wide == L"säb\0s\0sx\0\0"sv);
  WideNullBasedToWideList(wide.data(), read);
  CHECK(read == cut);

  WideNullBasedToWideList(nullptr, read);
  // An empty list still takes two NULs, while a null list gives an empty string.
  CHECK(WideListToWideNullBased(&read) == L"\0\0"sv);
  CHECK(WideListToWideNullBased(nullptr).empty());
}

TEST_CASE("a wide block keeps its content through steps of every size") {
  TWideStringList list, read;
  for (int i = 0; i < 4000; ++i) list.Add(L"x");
  const std::wstring block = WideListToWideNullBased(&list);
  // 4000 items of three units each, plus the final NUL.
  CHECK(block.size() == 12001);
  WideNullBasedToWideList(block.data(), read, block.size());
  CHECK(read == list);
}

TEST_CASE("a block never leaves its buffer") {
  std::string buffer = "....";
  // "ab" needs five bytes: the tag, two letters and two NULs. The buffer has four.
  CHECK_THROWS_AS(ListToNullBased(buffer, {"ab"}), Exception);
  CHECK_THROWS_AS(ListToNullBased({buffer.data(), 1}, {}), Exception);
  CHECK(buffer == "....");

  // A wrong tag, an item without its NUL, and a block without its end.
  for (const auto& [block, size] : {std::pair{"sa\0xb\0\0", 7}, {"sa\0sb\0\0", 5}, {"sa\0\0", 3}}) {
    TStringList list;
    CHECK(Thrown([&] { NullBasedToList(block, list, size); }) == L"Wrong Format NullBasedString");
    // Items read before the fault stay in the list.
    CHECK(list == TStringList{"a"});
  }
}

TEST_CASE("damaged blocks give a list or an exception") {
  // Each variant ends right in front of a page that cannot be read.
  constexpr std::size_t kRoom = 1 << 20;
  // Reserves two rooms without access; only the first is committed below, so a read past its end
  // faults at once. MEM_RELEASE requires the size 0 and the address that was reserved.
  const std::unique_ptr<void, void (*)(void*)> pages(VirtualAlloc(nullptr, 2 * kRoom, MEM_RESERVE, PAGE_NOACCESS),
                                                     [](void* memory) { VirtualFree(memory, 0, MEM_RELEASE); });
  REQUIRE(VirtualAlloc(pages.get(), kRoom, MEM_COMMIT, PAGE_READWRITE));
  const auto at_the_edge = [&]<class Char>(std::basic_string_view<Char> block) {
    // kRoom counts bytes, so it is divided by the character size before the block is set back from
    // the edge. No NUL is added, so a reader has to stop by the size it is given.
    Char* const start = static_cast<Char*>(pages.get()) + kRoom / sizeof(Char) - block.size();
    block.copy(start, block.size());
    return start;
  };
  TWideStringList list;
  FeedDamaged("sone\0s\0s\xE2\x82\xAC\xC3\xA4\0\0"sv,
              [&](std::string_view block) { NullBasedToWideList(at_the_edge(block), list, true, block.size()); });
  FeedDamaged(L"sone\0s\0s€ä\0\0"sv,
              [&](std::wstring_view block) { WideNullBasedToWideList(at_the_edge(block), list, block.size()); });
}

}  // namespace bv::test
