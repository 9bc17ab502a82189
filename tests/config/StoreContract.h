// The contract of IKivConfigNat as a table of cases that every store must pass. Include it in one file of a program
// and call CheckStoreContract from a test case.
#pragma once

#include "foundation/SpecialFolders.h"
#include "foundation/_4Paths.h"
#include "platform/graphics/Font.h"
#include "tests/config/ConfigFile.h"
#include "tests/support/Test.h"

namespace bv::test {
namespace contract {

using List = TWideStringList;
using I = IKivConfigNat;

// Each case starts without the key "T" and keeps to it.
struct Case {
  const char* Name;
  void (*Run)(TKivConfig& c);
  // The operation at which the store over the host refuses to go on.
  std::wstring_view RefusedOverHost;
};

inline const Case kCases[] = {
    {"a value reads back as its own type only",
     [](TKivConfig& c) {
       c.WriteString(L"T\\S", L"5");
       c.WriteInteger(L"T\\I", -2147483647 - 1);
       c.WriteBool(L"T\\B", false);
       c.WriteStringList(L"T\\L", {L"x"});
       CHECK(c.ReadString(L"T\\S", L"none") == L"5");
       CHECK(c.ReadInteger(L"T\\I", 7) == -2147483647 - 1);
       CHECK_FALSE(c.ReadBool(L"T\\B", true));
       for (const auto* key : {L"T\\I", L"T\\B", L"T\\L", L"T", L"T\\Missing", L"T\\s"}) {
         CHECK(c.ReadString(key, L"none") == L"none");
       }
       CHECK(c.ReadInteger(L"T\\S", 7) == 7);
       CHECK(c.ReadBool(L"T\\S", true));
       CHECK(ListOf(&I::ReadStringList, c, L"T\\S").Empty());
     }},
    {"texts keep every character but trailing white space",
     [](TKivConfig& c) {
       for (const auto* text : {L"", L"  a", L"< > & &amp; '\"", L"Grüße \u65E5\u672C \U0001F600", L"a\r\nb\tc"}) {
         c.WriteString(L"T\\Größe", text);
         c.WriteAttribute(L"T", L"Maß", text);
         CHECK(c.ReadString(L"T\\Größe\\", L"none") == text);
         CHECK(c.ReadAttribute(L"T", L"Maß") == text);
       }
       c.WriteString(L"T", L" a \t\r\n");
       CHECK(c.ReadString(L"T", {}) == L" a");
     }},
    {"raw data carries the type",
     [](TKivConfig& c) {
       c.WriteRawData(L"T\\I", ValueType::Integer, L"12");
       c.WriteRawData(L"T\\B", ValueType::Boolean, L"false");
       c.WriteRawData(L"T\\Big", ValueType::Integer, L"2147483648");
       c.WriteBool(L"T\\Yes", true);
       CHECK(c.ReadInteger(L"T\\I", 0) == 12);
       CHECK(c.ReadBool(L"T\\B", false));
       CHECK(c.ReadInteger(L"T\\Big", 3) == 3);
       CHECK(c.ReadRawData(L"T\\Yes") == RawData{true, ValueType::Boolean, L"True"});
       CHECK(c.ReadRawData(L"T") == RawData{});
       CHECK(Thrown([&] { c.WriteRawData(L"T", ValueType{4}, L"x"); }) ==
             L"Unbekannter Typ in TKivConfigXMLFast.WriteRawData");
     }},
    {"floating-point numbers are strings with a point",
     [](TKivConfig& c) {
       c.WriteFloat(L"T\\F", 1.5L);
       c.WriteString(L"T\\Comma", L"2,5");
       c.WriteFloatAttribute(L"T", L"F", 0.000015L);
       CHECK(c.ReadString(L"T\\F", {}) == L"1.5");
       CHECK(c.ReadFloat(L"T\\F", 0) == 1.5L);
       CHECK(c.ReadFloat(L"T\\Comma", 4) == 4);
       CHECK(c.ReadFloat(L"T\\Missing", 0.25L) == 0.25L);
       CHECK(c.ReadAttribute(L"T", L"F") == L"1.5E-5");
       CHECK(c.ReadFloatAttribute(L"T", L"F", 0) == 0.000015L);
       CHECK(c.ReadFloatAttribute(L"T", L"Missing", 4) == 4);
     }},
    {"lists keep their items, and a sorted one its sorting",
     [](TKivConfig& c) {
       for (const List& items : {List{}, List{L""}, List{L"b|c", L"", L"#0041", L"ä"}}) {
         c.WriteStringList(L"T", items);
         CHECK(ListOf(&I::ReadStringList, c, L"T") == items);
         CHECK(c.ReadRawData(L"T").Type == ValueType::List);
       }
       List sorted;
       sorted.SetSorted(true);
       c.ReadStringList(L"T", sorted);
       CHECK(sorted.Sorted());
       CHECK(sorted == List{L"", L"#0041", L"b|c", L"ä"});
     }},
    {"keys are listed in order, parents first",
     [](TKivConfig& c) {
       c.WriteInteger(L"T\\Z\\B\\C", 1);
       c.WriteInteger(L"T\\D", 2);
       CHECK(ListOf(&I::ReadSubKeys, c, L"T") == List{L"Z", L"D"});
       for (const auto* key : {L"T", L"T\\"}) {
         CHECK(ListOf(&I::ReadAllSubKeys, c, key) == List{L"Z", L"Z\\B", L"Z\\B\\C", L"D"});
       }
       CHECK(ListOf(&I::ReadAllSubKeys, c, L"").Contains(L"T\\Z\\B"));
       CHECK(ListOf(&I::ReadSubKeys, c, L"T\\Missing").Empty());
       CHECK(c.KeyExists(L""));
       CHECK(c.KeyExists(L"T\\Z\\B"));
       c.DeleteKey(L"T\\Z");
       c.DeleteKey(L"T\\Missing");
       CHECK(ListOf(&I::ReadAllSubKeys, c, L"T") == List{L"D"});
     }},
    {"a path with an empty name names no key",
     [](TKivConfig& c) {
       for (const auto* key : {L"\\T", L"T\\\\A"}) {
         CHECK(Thrown([&] { c.WriteString(key, L"x"); }) == L"Leere Tagnamen sind nicht zulässig");
         CHECK_FALSE(c.KeyExists(key));
       }
       CHECK_FALSE(c.KeyExists(L"T"));
     }},
    {"WriteSubKeys leaves the named keys as they are",
     [](TKivConfig& c) {
       c.WriteString(L"T\\A", L"a");
       c.WriteString(L"T\\B", L"b");
       c.WriteSubKeys(L"T", {L"C", L"B", L"B", L"C"});
       CHECK(ListOf(&I::ReadSubKeys, c, L"T") == List{L"B", L"C"});
       CHECK(c.ReadString(L"T\\B", {}) == L"b");
       c.DeleteSubKeys(L"T");
       CHECK(c.KeyExists(L"T"));
       CHECK(ListOf(&I::ReadSubKeys, c, L"T").Empty());
     }},
    {"attributes keep their places and convert leniently",
     [](TKivConfig& c) {
       c.WriteAttribute(L"T", L"Z", L"old");
       c.WriteIntegerAttribute(L"T", L"I", -3);
       c.WriteBoolAttribute(L"T", L"B", false);
       c.WriteAttribute(L"T", L"Gone", L"x");
       c.WriteAttribute(L"T", L"Z", L"Ja|nein");
       c.DeleteAttribute(L"T", L"Gone");
       CHECK(ListOf(&I::ReadAttributeList, c, L"T") == List{L"Z|Ja|nein", L"I|-3", L"B|0"});
       CHECK(c.ReadIntegerAttribute(L"T", L"I", 9) == -3);
       CHECK(c.ReadIntegerAttribute(L"T", L"Z", 9) == 9);
       CHECK(c.ReadBoolAttribute(L"T", L"Z", false));
       CHECK_FALSE(c.ReadBoolAttribute(L"T", L"B", true));
       CHECK(c.ReadBoolAttribute(L"T", L"b", true));
     }},
    {"an attribute is found anywhere on the path",
     [](TKivConfig& c) {
       c.WriteAttribute(L"T\\A", L"X", L"1");
       CHECK(c.HasAttributeOnPath(L"T\\A\\Missing", L"X", L"1"));
       CHECK(c.HasAttributeOnPath(L"T\\A", L"Other", L""));
       CHECK_FALSE(c.HasAttributeOnPath(L"T\\A", L"X", L"2"));
       CHECK_FALSE(c.HasAttributeOnPath(L"T", L"X", L"1"));
       CHECK_FALSE(c.HasAttributeOnPath(L"T\\Missing\\A", L"X", L"1"));
     }},
    {"a font is stored property by property",
     [](TKivConfig& c) {
       TFont font;
       c.ReadFont(L"T", font, nullptr);
       CHECK(font.Name() == L"Arial");
       CHECK(font.Size() == 8);
       CHECK(font.Color() == clBlack);

       font.SetName(L"Courier New");
       font.SetSize(12);
       font.SetColor(clNavy);
       font.SetPitch(fpFixed);
       font.SetCharset(RUSSIAN_CHARSET);
       font.SetStyle({fsBold, fsStrikeOut});
       c.WriteFont(L"T", font);
       CHECK(ListOf(&I::ReadSubKeys, c, L"T\\TFont") ==
             List{L"CharSet", L"Color", L"Name", L"Pitch", L"Size", L"Style"});
       CHECK(c.ReadString(L"T\\TFont\\Color", {}) == L"clNavy");
       CHECK(c.ReadInteger(L"T\\TFont\\Style", 0) == 9);
       TFont read;
       c.ReadFont(L"T", read, nullptr);
       CHECK(read == font);

       c.WriteInteger(L"T\\Partial\\TFont\\Style", 0x12);
       c.WriteString(L"T\\Partial\\TFont\\Color", L"no colour");
       c.ReadFont(L"T\\Partial", read, &font);
       font.SetStyle({fsItalic});
       CHECK(read == font);
     }},
    {"file names are stored relative to the serving file",
     [](TKivConfig& c) {
       const std::wstring folder = UniExtractFilePath(c.GetFileForKey(L"T"));
       c.WriteFileName(L"T\\One", UpperCase(folder) + L"Bilder\\a.png");
       CHECK(c.ReadString(L"T\\One", {}) == L"Bilder\\a.png");
       CHECK(c.ReadFileName(L"T\\One", {}) == folder + L"Bilder\\a.png");
       CHECK(c.ReadFileName(L"T\\Missing", L"b.png") == folder + L"b.png");
       CHECK(c.ReadFileName(L"T\\Missing", {}).empty());

       const List names{folder + L"b.png", L"", L"\\\\server\\c.png", L"Q:d.png"};
       c.WriteFileNameList(L"T\\Many", names);
       CHECK(ListOf(&I::ReadStringList, c, L"T\\Many") == List{L"b.png", L"", L"\\\\server\\c.png", L"Q:d.png"});
       CHECK(ListOf(&I::ReadFileNameList, c, L"T\\Many") == names);
     }},
    {"CopyFrom replaces the sub-keys and adds to the attributes",
     [](TKivConfig& c) {
       const ConfigFile source(R"(<T A="1|2">i5<K><L B="x">lsa|sb</L></K><M>sm</M></T><Other>sx</Other>)");
       c.WriteString(L"T\\Old", L"gone");
       c.WriteAttribute(L"T", L"Own", L"stays");
       c.CopyFrom(*source, L"T");
       c.CopyFrom(c, L"T");
       CHECK(ListOf(&I::ReadAllSubKeys, c, L"T") == List{L"K", L"K\\L", L"M"});
       CHECK(ListOf(&I::ReadAttributeList, c, L"T") == List{L"Own|stays", L"A|1|2"});
       CHECK(c.ReadInteger(L"T", 0) == 5);
       CHECK(ListOf(&I::ReadStringList, c, L"T\\K\\L") == List{L"a", L"b"});
       CHECK(c.ReadAttribute(L"T\\K\\L", L"B") == L"x");
       CHECK_FALSE(c.KeyExists(L"Other"));
     }},
    {"the outermost bracket writes the file",
     [](TKivConfig& c) {
       const std::string before = ReadBytes(c.GetFileForKey(L"T"));
       c.BeginCache();
       c.BeginCache();
       c.WriteString(L"T", L"bracketed");
       c.EndCache();
       CHECK(c.ReadString(L"T", {}) == L"bracketed");
       CHECK(ReadBytes(c.GetFileForKey(L"T")) == before);
       c.EndCache();
       CHECK(ReadBytes(c.GetFileForKey(L"T")).find("<T>sbracketed</T>") != std::string::npos);
     }},
    {"the store knows its files and its change id",
     [](TKivConfig& c) {
       CHECK(c.HasFiles());
       CHECK_FALSE(c.IsReadOnly(false));
       CHECK(c.GetMainConfigFile() == c.GetFileForKey(L""));
       CHECK_FALSE(c.DisableFileForKey(L"T", true));
       CHECK(c.GetUserDataDir() == GetMyDocumentsDir());
       c.SetChangeId(L"mine");
       CHECK(c.GetChangeId() == L"mine");
       c.Refresh();
       CHECK(c.GetChangeId() == c.GetCurrentChangeId());
     }},
    {"DeleteValue leaves attributes and sub-keys",
     [](TKivConfig& c) {
       c.WriteString(L"T", L"x");
       c.WriteString(L"T\\A", L"a");
       c.WriteAttribute(L"T", L"N", L"n");
       c.DeleteValue(L"T");
       CHECK_FALSE(c.ReadRawData(L"T").Typed);
       CHECK(c.ReadString(L"T\\A", {}) == L"a");
       CHECK(c.ReadAttribute(L"T", L"N") == L"n");
     },
     L"DeleteValue"},
    {"a missing rectangle leaves the caller's",
     [](TKivConfig& c) {
       RECT rect{1, 2, 3, 4};
       c.ReadRect(L"T", rect);
       CHECK(rect == RECT{1, 2, 3, 4});
       c.WriteRect(L"T", {-5, 6, 7, 8});
       c.ReadRect(L"T", rect);
       CHECK(rect == RECT{-5, 6, 7, 8});
       CHECK(ListOf(&I::ReadAttributeList, c, L"T\\Rect") == List{L"Count|0"});
       CHECK(ListOf(&I::ReadAttributeList, c, L"T\\Rect\\TRect0") ==
             List{L"Top|6", L"Left|-5", L"Right|7", L"Bottom|8"});
     },
     L"ReadRect"},
    {"IsEqual compares texts and order, not types",
     [](TKivConfig& c) {
       c.WriteString(L"T\\A\\V", L"1");
       c.WriteAttribute(L"T\\B", L"X", L"x");
       c.WriteAttribute(L"T\\B", L"Y", L"y");
       CHECK(c.IsEqual(*ConfigFile(R"(<T><A><V>i1</V></A><B X="x" Y="y"/></T><U/>)"), L"T"));
       for (const char* other :
            {R"(<T><A><V>s2</V></A><B X="x" Y="y"/></T>)", R"(<T><A><V>s1</V></A><B Y="y" X="x"/></T>)",
             R"(<T><B X="x" Y="y"/><A><V>s1</V></A></T>)", R"(<T><A><V>s1<W/></V></A><B X="x" Y="y"/></T>)"}) {
         CHECK_FALSE(c.IsEqual(*ConfigFile(other), L"T"));
       }
     },
     L"IsEqual"},
    {"versions are attributes of the root",
     [](TKivConfig& c) {
       c.WriteVersion(1.25L);
       c.WriteProgVersiontoBVK(L"T", L"6.0.2.0");
       CHECK(c.ReadVersion() == 1.25L);
       CHECK(c.ReadAttribute(L"", L"Version") == L"1.25");
       CHECK(c.ReadAttribute(L"", L"ProgVersion") == L"6.0.2.0");
     },
     L"WriteVersion"},
};

}  // namespace contract

enum class StoreKind { Files, OverHost };

// `config` must have a writable main file that serves the key "T".
inline void CheckStoreContract(TKivConfig& config, StoreKind kind) {
  for (const contract::Case& row : contract::kCases) {
    INFO(std::string_view(row.Name));
    config.DeleteKey(L"T");
    if (kind == StoreKind::OverHost && !row.RefusedOverHost.empty()) {
      CHECK(Thrown([&] { row.Run(config); }) ==
            Concat({L"Funktion: ", row.RefusedOverHost, L" kann in Plugin nicht verwendet werden"}));
    } else {
      CHECK_NOTHROW(row.Run(config));
    }
  }
}

}  // namespace bv::test
