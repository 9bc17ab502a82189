/*
 * Tests a container with one text per language code, a default text and a file flag, and counts
 * its change notifications. The second test's body runs anew for every subcase, so each operation
 * starts from the same texts and a count of zero.
 */
#include "tests/support/Test.h"
#include "ui/translation/KivTypes.h"

namespace bv {

TEST_CASE("a multi-language text keeps one entry for a code in any case") {
  TKivMultiSprache texts;
  texts.SetText(L"de", L"eins");
  texts.SetText(L"EN", L"one");
  // This hits the entry stored as DE, so the text is replaced in place and the list keeps two
  // entries.
  texts.SetText(L"De", L"zwei");
  CHECK(texts.LanguageCodes() == TWideStringList{L"DE", L"EN"});
  CHECK(texts.LanguageTexts() == TWideStringList{L"zwei", L"one"});
  CHECK(texts.GetText(L"en") == L"one");
  CHECK(texts.GetText(L"FR") == L"");
}

TEST_CASE("multi-language texts are copied, merged and cleared") {
  TKivMultiSprache other;
  other.SetDefaultText(L"theirs");
  other.SetText(L"EN", L"");
  other.SetText(L"FR", L"un");

  TKivMultiSprache texts;
  texts.SetDefaultText(L"mine");
  texts.SetIsFile(true);
  texts.SetText(L"DE", L"eins");
  texts.SetText(L"EN", L"one");
  int changes = 0;
  texts.OnChange = [&](TKivMultiSprache&) { ++changes; };

  const auto check = [&](std::wstring_view default_text, const TWideStringList& list, bool is_file, int change_count) {
    CHECK(texts.DefaultText() == default_text);
    CHECK(texts.LanguageTexts() == list);
    CHECK(texts.Count() == list.Count());
    CHECK(texts.IsFile() == is_file);
    CHECK(changes == change_count);
  };
  SUBCASE("MergeTexts") {
    texts.MergeTexts(other);
    // Three texts are taken over, the default, EN and FR, and the count is one higher. Without the
    // empty EN it is 3.
    check(L"theirs", {L"eins", L"", L"un"}, true, 4);
  }
  SUBCASE("MergeNonEmptyTexts") {
    texts.MergeNonEmptyTexts(other);
    check(L"theirs", {L"eins", L"one", L"un"}, true, 3);
  }
  SUBCASE("Assign") {
    texts.Assign(&other);
    check(L"theirs", {L"", L"un"}, false, 2);
  }
  SUBCASE("Assign from itself") {
    texts.Assign(&texts);
    check(L"mine", {L"eins", L"one"}, true, 2);
  }
  SUBCASE("Assign from nothing") {
    texts.Assign(nullptr);
    // A null source removes the language texts but leaves the default text, which ClearTexts
    // empties too.
    check(L"mine", {}, true, 1);
  }
  SUBCASE("ClearTexts") {
    texts.ClearTexts();
    check(L"", {}, true, 1);
  }
}

}  // namespace bv
