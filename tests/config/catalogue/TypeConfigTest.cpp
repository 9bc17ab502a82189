/*
 * Checks that type settings survive the way from an object through Assign into a field, from there
 * into a file, and back through a second configuration object. RoundTrip does the writing and then
 * reads single keys from Stored, so a value that had stayed in the writer's memory would not pass.
 * The last two tests need no file and look at Assign, Clear and HasSettings alone.
 */
#include "Store.h"
#include "config/catalogue/KIVDataBaseDescription.h"

namespace bv::test {
namespace {

using enum TKivFieldDataType;

// Settings go through Assign into a field and from there into a file, which another store reads.
struct RoundTrip : Store {
  // SetDataType must come first, because it gives the field a configuration of the matching class;
  // Assign from another class changes nothing.
  void Write(TKivFieldDataType type, const TTypeConfig& settings) {
    Field.SetDataType(type);
    Field.TypeConfig->Assign(settings);
    Write();
  }

  void Write() {
    Open()->WriteFieldTypeConfiguration(L"F", Field);
    // A new object has to load the file, so it cannot answer from what the writer held.
    Stored = Open();
  }

  static std::wstring Key(std::wstring_view name) { return Concat({L"F\\TypeConfiguration\\", name}); }
  std::wstring Text(std::wstring_view name) const { return Stored->ReadString(Key(name), L"(none)"); }
  int Number(std::wstring_view name) const { return Stored->ReadInteger(Key(name), -1); }
  // The defaults are the opposite of what is asked for, so a missing key fails both IsTrue and
  // IsFalse.
  bool IsTrue(std::wstring_view name) const { return Stored->ReadBool(Key(name), false); }
  bool IsFalse(std::wstring_view name) const { return !Stored->ReadBool(Key(name), true); }

  TWideStringList Names() const {
    TWideStringList names;
    Stored->ReadSubKeys(L"F\\TypeConfiguration", names);
    // Sorting makes the comparison independent of the order in the file.
    names.SetSorted(true);
    return names;
  }

  TKivDataBaseField Field;
  ScopedComponent<TKivConfigExe> Stored;
};

}  // namespace

TEST_CASE_FIXTURE(RoundTrip, "the settings of a price are stored") {
  TPriceTypeConfig price;
  price.PriceUseDefCurr = price.PriceUseOsSettings = price.PriceShowCurrSymbol = false;
  price.PriceFontBold = price.PriceShowAltText = true;
  price.PriceLandCode = L"CH";
  price.PriceDecChar = L".";
  price.PricePreDecCount = 11;
  price.PriceDecCount = 3;
  // 200 does not fit into a signed byte and would come back negative if it passed through one.
  price.PriceAlignment = 200;
  Write(Price, price);
  for (const wchar_t* name : {L"PriceUseDefCurr", L"PriceUseOsSettings", L"PriceShowCurrSymbol"}) CHECK(IsFalse(name));
  for (const wchar_t* name : {L"PriceFontBold", L"PriceShowAltText"}) CHECK(IsTrue(name));
  CHECK(Text(L"PriceLandCode") == L"CH");
  CHECK(Text(L"PriceDecChar") == L".");
  CHECK(Number(L"PricePreDecCount") == 11);
  CHECK(Number(L"PriceDecCount") == 3);
  CHECK(Number(L"PriceAlignment") == 200);
}

TEST_CASE_FIXTURE(RoundTrip, "new settings replace those of any type") {
  TBooleanTypeConfig boolean;
  boolean.BoolVisVariant = 4;
  Write(Boolean, boolean);
  CHECK(Number(L"BoolVisVariant") == 4);

  TEnumTypeConfig enumeration;
  enumeration.EnumListBox = true;
  Write(Enum, enumeration);
  CHECK(IsTrue(L"EnumListBox"));
  // BoolVisVariant from the first write is gone, so a write clears the old settings before it
  // stores the new ones.
  CHECK(Names() == TWideStringList{L"EnumListBox"});

  // The test case runs anew for each subcase, so each starts with EnumListBox in the file and must
  // see it removed.
  SUBCASE("a date stores nothing") { Field.SetDataType(Date); }
  SUBCASE("nor does a string without settings") { Field.SetDataType(String); }
  // The field's type is still Enum here, so its configuration does not fit the type.
  SUBCASE("nor a configuration of the wrong class") { Field.TypeConfig = std::make_unique<TBooleanTypeConfig>(); }
  SUBCASE("nor a field without one") { Field.TypeConfig.reset(); }
  Write();
  CHECK_FALSE(Stored->KeyExists(L"F\\TypeConfiguration"));
}

TEST_CASE_FIXTURE(RoundTrip, "pictures with a position are stored under their index") {
  TPictureTypeConfig picture;
  picture.Pics.AddPic(L"front", 2);
  // This picture takes index 1 but gets no position, so it is later left out of the file.
  picture.Pics.AddEmpty().Name = L"loose";
  CHECK(picture.Pics.AddPic(L"back", 0) == 2);
  Write(Picture, picture);
  // Without UseConfigOrder just the flag itself is stored, and no picture.
  CHECK(Names() == TWideStringList{L"UseConfigOrder"});

  picture.UseConfigOrder = true;
  Write(Picture, picture);
  // The numbers are indexes in the list, hence the gap at 1. Position 0 of "back" counts as a
  // position.
  CHECK(Names() == TWideStringList{L"Pic0", L"Pic2", L"UseConfigOrder"});
  CHECK(IsTrue(L"UseConfigOrder"));
  CHECK(Text(L"Pic2") == L"back");
  CHECK(Stored->ReadIntegerAttribute(Key(L"Pic0"), L"OrderPosition", -1) == 2);
}

TEST_CASE_FIXTURE(RoundTrip, "the separator of a set is stored as it shows in one line") {
  TSoEnumTypeConfig set;
  set.SoEnumSeparator = L"; ";
  set.SoEnumListBox = true;
  for (const bool line_break : {false, true}) {
    set.IsLineBreak = line_break;
    Write(SoEnum, set);
    // With a line break the separator is stored as a blank, not as the "; " that the object holds;
    // the attribute IsLineBreak carries the difference.
    CHECK(Stored->ReadAttribute(Key(L"SoEnumSeparator"), L"Value") == std::wstring(line_break ? L" " : L"; "));
    CHECK(Stored->ReadBoolAttribute(Key(L"SoEnumSeparator"), L"IsLineBreak", !line_break) == line_break);
    CHECK(IsTrue(L"SoEnumListBox"));
  }
  // The loop has left IsLineBreak on, so GetSeparator returns a break, as markup or as characters
  // depending on the second argument.
  CHECK(set.GetSeparator(false, true) == L"<br>");
  CHECK(set.GetSeparator(false, false) == L"\r\n");
}

TEST_CASE_FIXTURE(RoundTrip, "the formats of a string are stored") {
  TFormatStringTypeConfig format;
  format.FormatStringDB = L"@@##";
  // The characters < and & have a meaning in XML, so they show that the text is escaped on the
  // way.
  format.FormatStringDBRegex = L"<[a-z]&>";
  format.FormatStringVisualMultiSprach.SetText(L"DE", L"@@-##");
  format.CharsToRemoveAtVisToDBConversion = L" -";
  TKivMultiSprache shown;
  format.AddFormat(L"#", shown);
  shown.SetText(L"EN", L"#.#");
  format.AddFormat(L"##", shown);
  Write(String, format);
  CHECK(Text(L"FormatStringDB") == L"@@##");
  CHECK(Text(L"FormatStringDBRegex") == L"<[a-z]&>");
  CHECK(Text(L"FormatStringVisualMultiSprach\\DE") == L"@@-##");
  // A bar is put at each end: " -" becomes "| -|", and the leading blank is no longer at the edge
  // of the text.
  CHECK(Text(L"CharsToRemoveAtVisToDBConversion") == L"| -|");
  CHECK(Text(L"FormatStringsRegEx\\Format0\\FormatInDB") == L"#");
  CHECK(Text(L"FormatStringsRegEx\\Format1\\FormatInDB") == L"##");
  CHECK(Text(L"FormatStringsRegEx\\Format1\\FormatVis\\EN") == L"#.#");
}

TEST_CASE("default texts and empty texts are no format settings") {
  TKivMultiSprache shown;
  shown.SetDefaultText(L"default");
  shown.SetText(L"EN", L"");
  TFormatStringTypeConfig format;
  format.FormatStringVisualMultiSprach.Assign(&shown);
  format.AddFormat(L"", shown);
  // One format has been added, but with an empty database format and no text in any language, so
  // it does not count.
  CHECK_FALSE(format.HasSettings());
  CHECK(format.GetFormatVis(0)->DefaultText() == L"default");
  CHECK(format.GetFormatVis(0)->Count() == 0);

  // A single text in one language is enough, even though the database format is still empty.
  format.GetFormatVis(0)->SetText(L"EN", L"#");
  CHECK(format.HasSettings());
  format.Clear();
  CHECK_FALSE(format.HasSettings());
  format.CharsToRemoveAtVisToDBConversion = L"-";
  format.Clear();
  // Clear keeps CharsToRemoveAtVisToDBConversion, and that alone counts as a setting.
  CHECK(format.HasSettings());
}

TEST_CASE("assigning from itself or from another class loses nothing, and a bad index finds nothing") {
  TPictureTypeConfig picture;
  picture.Pics.AddPic(L"front", 2);
  TFormatStringTypeConfig format;
  format.FormatStringDB = L"@";
  format.AddFormat(L"#", TKivMultiSprache());
  TDateTypeConfig date;
  date.DateFlag = false;
  date.DateText.SetText(L"DE", L"heute");

  const std::initializer_list<TTypeConfig*> all = {&picture, &format, &date};
  // Nine assignments: three from an object to itself and six between different classes. An Assign
  // that cleared its target before copying would lose data here.
  for (TTypeConfig* target : all) {
    for (const TTypeConfig* source : all) target->Assign(*source);
  }
  REQUIRE(picture.Pics.Count() == 1);
  CHECK(picture.Pics.Items(0)->Name == L"front");
  CHECK(format.FormatStringDB == L"@");
  CHECK(format.GetFormatInDB(0) == L"#");
  // The checks above would also hold if Assign did nothing, so this one shows that it does copy
  // within a class.
  TDateTypeConfig copy;
  copy.Assign(date);
  CHECK_FALSE(copy.DateFlag);
  CHECK(copy.DateText.GetText(L"DE") == L"heute");

  // Each list has one entry, so -1 and 1 are the nearest indexes outside it.
  for (const int index : {-1, 1}) {
    CHECK(picture.Pics.Items(index) == nullptr);
    CHECK(format.GetFormatVis(index) == nullptr);
    CHECK(format.GetFormatInDB(index) == L"");
  }
}

}  // namespace bv::test
