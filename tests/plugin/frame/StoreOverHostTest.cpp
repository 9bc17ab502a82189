/*
 * Checks TKivConfigDll, a configuration store that turns its operations into numbered commands and
 * sends them through a callback to the host. Connected joins such a store to a test host. Until
 * Answer is called the host carries the commands out on its own project; afterwards it only notes
 * them in Sent and returns prepared bytes, so a case can compare the exact traffic or feed the
 * store odd replies. Most cases pin down one side of that exchange: what is sent, how replies are
 * read, and what is refused before anything is sent.
 */
#include <cstring>

#include "foundation/BVException.h"
#include "plugin/KivConfigDll.h"
#include "plugin/KivPluginImports.h"
#include "tests/config/ConfigFile.h"
#include "tests/config/StoreContract.h"
#include "tests/plugin/TestHost.h"
#include "tests/support/Mutator.h"
#include "ui/translation/KivTypes.h"

namespace bv::test {
namespace {

using namespace std::string_view_literals;

// The limit in bytes, not characters. A reply may fill it completely; a text to be sent may have
// at most 255999 bytes.
constexpr std::size_t kBufferSize = 256000;

// The callback must be set before the first operation, since a store without one throws
// EInvalidOperation.
struct Connected {
  Connected() { Config->SetDllCallBackFunction(CallConfig); }

  // From now on the host only notes each command in Sent, and answers with these bytes and this result.
  void Answer(std::string_view bytes, int result = 0) {
    // The handler outlives this call, so it keeps its own copy of the bytes. It returns a result
    // for every command, which keeps the host from carrying any of them out.
    Host->OnCommand = [this, answer = std::string(bytes), result](const host::Command& command) {
      // Null and empty text are noted differently, because the protocol tells a missing argument
      // from an empty one.
      const auto shown = [](const char* text) { return text ? " '" + std::string(text) + "'" : " null"; };
      Sent += std::to_string(command.Code) + shown(command.Key) + shown(command.Value) + shown(command.Buffer) + ";";
      // In command 121 the buffer carries the attribute's value to the host, so no answer may be
      // written over it.
      const bool outgoing = command.Code == 121;
      // No terminating NUL is added. An answer has to bring its own, and an empty one leaves the
      // buffer exactly as the store prepared it.
      if (command.Buffer && !outgoing) answer.copy(command.Buffer, answer.size());
      return result;
    };
  }

  // Members are destroyed in reverse order, so the store goes before the host that its callback
  // reaches.
  TestHost Host;
  ScopedComponent<TKivConfigDll> Config = CreateScoped<TKivConfigDll>();
  std::string Sent;
};

}  // namespace

TEST_CASE_FIXTURE(Connected, "the store over the host keeps the contract of a store") {
  // Answer has not been called, so the commands really take effect in the host's project.
  CheckStoreContract(*Config, StoreKind::OverHost);
}

TEST_CASE_FIXTURE(Connected, "each operation sends its command with the arguments of the protocol") {
  TKivConfig& c = *Config;
  TWideStringList list;
  TKivMultiSprache texts;
  texts.SetText(L"EN", L"Yes");
  // Each text gives code, key, value and buffer. Booleans travel as 1 or 0, numbers and defaults
  // as text, and list items with a leading s, so that A becomes sA. Names and values are coded in
  // UTF-8, but a character beyond 16 bits goes as two surrogates of three bytes each: U+1F600 is
  // sent as ED A0 BD ED B8 80 instead of four bytes.
  const std::pair<std::function<void()>, std::string_view> rows[] = {
      {[&] { c.ReadBool(L"Kä", true); }, "5 'K\xC3\xA4' '1' '';"},
      {[&] { c.WriteBool(L"K", false); }, "6 'K' '0' '';"},
      {[&] { IgnoreErrors([&] { c.ReadInteger(L"K", -7); }); }, "9 'K' '-7' '';"},
      {[&] { c.WriteInteger(L"K", 12); }, "10 'K' '12' null;"},
      {[&] { c.GetFileForKey(L""); }, "15 '' null '';"},
      {[&] { c.EndCache(); }, "16 null null null;"},
      {[&] { c.BeginCache(); }, "17 null null null;"},
      {[&] { c.GetKorrinIstRunning(); }, "18 null null '';"},
      {[&] { c.GetMainConfigFile(); }, "19 null null '';"},
      {[&] { c.KeyExists(L"K"); }, "22 'K' '' '';"},
      {[&] { c.DeleteKey(L"K"); }, "25 'K' null '';"},
      {[&] { c.IsReadOnly(true); }, "27 null null '';"},
      {[&] { c.ReadVersion(); }, "28 null null '';"},
      {[&] { c.Refresh(); }, "29 null null null;30 null null '';"},
      {[&] { c.ReadString(L"K", L""); }, "101 'K' '' '';"},
      {[&] { c.ReadFloat(L"K", 1.5L); }, "101 'K' '1.5' '';"},
      {[&] { c.WriteString(L"K", L"\U0001F600"); }, "102 'K' '\xED\xA0\xBD\xED\xB8\x80' null;"},
      {[&] { c.ReadSubKeys(L"K", list); }, "111 'K' null '';"},
      {[&] { c.WriteSubKeys(L"K", {L"A"}); }, "112 'K' 'sA' null;"},
      {[&] { c.ReadStringList(L"K", list); }, "113 'K' null '';"},
      {[&] { c.WriteStringList(L"K", {L"ä"}); }, "114 'K' 's\xC3\xA4' null;"},
      {[&] { c.ReadAttribute(L"K", L"N"); }, "120 'K' 'N' '';"},
      {[&] { c.WriteAttribute(L"K", L"N", L"V"); }, "121 'K' 'N' 'V';"},
      {[&] { c.ReadRawData(L"K"); }, "125 'K' '0' '';"},
      {[&] { c.WriteRawData(L"K", ValueType::Boolean, L"True"); }, "126 'K' '2' 'True';"},
      {[&] { c.ReadAttributeList(L"K", list); }, "127 'K' null '';"},
      {[&] { c.HasAttributeOnPath(L"K", L"N", L"V"); }, "128 'K' 'N' 'V';"},
      {[&] { c.DisableFileForKey(L"K", true); }, "130 'K' '1' '';"},
      {[&] { c.DeleteAttribute(L"K", L"N"); }, "131 'K' 'N' null;"},
      // A write of several values sends each as it comes, and no bracket.
      {[&] { c.WriteFont(L"K", TFont()); },
       "10 'K\\TFont\\CharSet' '1' null;102 'K\\TFont\\Color' 'clWindowText' null;102 'K\\TFont\\Name' 'Tahoma' null;"
       "10 'K\\TFont\\Pitch' '0' null;10 'K\\TFont\\Size' '8' null;10 'K\\TFont\\Style' '0' null;"},
      {[&] { c.WriteMultiSprache(L"K", texts); }, "112 'K' '' null;121 'K' 'BVSP' 'ML';102 'K\\EN' 'Yes' null;"},
  };
  // With no bytes in the answer ReadInteger fails to convert, hence IgnoreErrors in its row; the
  // command has been noted by then.
  Answer({});
  for (const auto& [operation, sent] : rows) {
    operation();
    // Taking the text out of Sent empties it, so each row is compared on its own.
    CHECK(std::exchange(Sent, {}) == std::string(sent));
  }
  Answer("1\0"sv);
  CHECK(c.IsReadOnly(true));
  // The answer 1 to command 27 brings on a second command, 26, which the empty answer above did
  // not. Its empty buffer shows that the first answer was cleared away before sending.
  CHECK(Sent == "27 null null '';26 null '1' '';");
}

TEST_CASE_FIXTURE(Connected, "answers and results are converted as the protocol says") {
  // One answer serves several operations: the two bytes of an ä, with the result -1.
  Answer("\xC3\xA4\0"sv, -1);
  CHECK(Config->ReadString(L"K", {}) == L"ä");
  // The file name is not read as UTF-8: each byte becomes one character, so C3 A4 gives two.
  CHECK(Config->GetMainConfigFile() == L"Ã¤");
  CHECK(Config->BeginCache() == -1);
  // KeyExists does not take -1 for a yes, while HasAttributeOnPath does.
  CHECK_FALSE(Config->KeyExists(L"K"));
  CHECK(Config->HasAttributeOnPath(L"K", L"N", L"V"));
  // The same bytes are no number. ReadVersion then gives 0, whereas ReadInteger throws in spite of
  // its default.
  CHECK(Config->ReadVersion() == 0);
  CHECK_THROWS_AS(Config->ReadInteger(L"K", 1), EConvertError);
  Answer("Wahr\0"sv);
  // The default is false and the result 0, so the true can only come from the German word.
  CHECK(Config->ReadBool(L"K", false));

  const auto raw = [&](int result, const char* type, const char* value) {
    Host->OnCommand = [=](const host::Command& command) {
      // Command 125 uses its value in both directions: the store sends 0 there and the host
      // overwrites it with the type code, hence the cast.
      std::strcpy(const_cast<char*>(command.Value), type);
      std::strcpy(command.Buffer, value);
      return result;
    };
    return Config->ReadRawData(L"K");
  };
  // Result 0 with an empty value means that there is nothing, whatever the type code says.
  CHECK(raw(0, "1", "") == RawData{});
  CHECK(raw(0, "1", "5") == RawData{true, ValueType::Integer, L"5"});
  CHECK(raw(0, "7", "5") == RawData{false, ValueType{7}, L"5"});
  // Result 1 makes even an empty value count as typed, and a type text that is no number passes
  // for String.
  CHECK(raw(1, "x", "") == RawData{true, ValueType::String, L""});
}

TEST_CASE_FIXTURE(Connected, "a type code beyond the four is kept whole and passes for none of them") {
  struct Row {
    int Result;
    const char* TypeText;
    // True when the result is 1, whatever the code; with result 0 the code itself must be a known
    // one, such as 3.
    bool Typed;
    int Type;
  };
  // The codes are chosen to look valid if cut to one byte: 256 would become 0, while 259 and -253
  // would both become 3. 4294967296 does not fit into an int and is read as 0, untyped.
  constexpr Row kRows[] = {
      {0, "3", true, 3},      {0, "4", false, 4},   {0, "256", false, 256},
      {0, "259", false, 259}, {0, "-1", false, -1}, {0, "-253", false, -253},
      {1, "256", true, 256},  {1, "-1", true, -1},  {0, "4294967296", false, 0},
  };
  for (const Row& row : kRows) {
    CAPTURE(row.TypeText);
    CAPTURE(row.Result);
    Host->OnCommand = [&](const host::Command& command) {
      std::strcpy(const_cast<char*>(command.Value), row.TypeText);
      std::strcpy(command.Buffer, "5");
      return row.Result;
    };
    const RawData data = Config->ReadRawData(L"K");
    CHECK(data.Typed == row.Typed);
    CHECK(static_cast<int>(data.Type) == row.Type);
    CHECK(data.Value == L"5");
  }

  Answer({});
  // For writing, the type is checked before the command goes out, so Sent stays empty.
  for (const int type : {4, 256, -1}) {
    CAPTURE(type);
    CHECK(Thrown<BVException>([&] { Config->WriteRawData(L"K", static_cast<ValueType>(type), L"5"); }) ==
          L"Unbekannter Typ in TKivConfigXMLFast.WriteRawData");
  }
  CHECK(Sent.empty());
}

TEST_CASE("CopyFrom takes no value of a type beyond the four for one of them, and loses nothing over it") {
  struct Row {
    int Result;
    const char* TypeText;
    // Result 1 declares the value typed, so its unknown type must stop the copy. With result 0 it
    // is untyped and merely left out.
    bool Refused;
  };
  constexpr Row kRows[] = {{1, "256", true}, {1, "-1", true}, {0, "256", false}, {0, "259", false}};
  for (const Row& row : kRows) {
    CAPTURE(row.TypeText);
    CAPTURE(row.Result);
    const TestHost host(host::Edition::Viewer, "<Odd>s5</Odd><Even>i7</Even>");
    const auto source = CreateScoped<TKivConfigDll>();
    source->SetDllCallBackFunction(CallConfig);
    host->OnCommand = [&](const host::Command& command) -> std::optional<int> {
      // Only the reading of Odd is forged. For other commands nullopt lets the host answer from
      // its project, so Even arrives as the integer 7.
      if (command.Code != 125 || std::string_view(command.Key) != "VIEWER\\Odd") return std::nullopt;
      std::strcpy(const_cast<char*>(command.Value), row.TypeText);
      std::strcpy(command.Buffer, "5");
      return row.Result;
    };
    const ConfigFile target("<VIEWER><Kept>skept</Kept></VIEWER>");

    if (row.Refused) {
      CHECK(Thrown<BVException>([&] { target->CopyFrom(*source, L"VIEWER"); }) ==
            L"Unbekannter Typ in TKivConfigXMLFast.WriteRawData");
      // The refusal must leave the target as it was: Kept is still there and Even has not been
      // copied, although it is valid.
      CHECK(target->ReadString(L"VIEWER\\Kept", {}) == L"kept");
      CHECK_FALSE(target->KeyExists(L"VIEWER\\Even"));
    } else {
      target->CopyFrom(*source, L"VIEWER");
      // A copy that succeeds replaces the whole VIEWER branch, so what stood there before is gone.
      CHECK_FALSE(target->KeyExists(L"VIEWER\\Kept"));
      CHECK(target->ReadInteger(L"VIEWER\\Even", 0) == 7);
    }
    CHECK_FALSE(target->KeyExists(L"VIEWER\\Odd"));
  }
}

TEST_CASE_FIXTURE(Connected, "an unanswered command does not get the previous answer") {
  const auto after_an_answer = [&]() -> TKivConfig& {
    // Fills the buffer with bytes that can be read both as a text and as a list, then has the host
    // write nothing. Bytes left over from the first answer would show up as x in the reads below.
    Answer("sx\0\0"sv);
    Config->ReadString(L"K", {});
    Answer({});
    return *Config;
  };
  CHECK(after_an_answer().ReadString(L"K", {}).empty());
  CHECK(after_an_answer().ReadRawData(L"K") == RawData{});
  CHECK(ListOf(&IKivConfigNat::ReadSubKeys, after_an_answer(), L"K").Empty());
}

TEST_CASE_FIXTURE(Connected, "nothing is sent or read beyond a buffer") {
  // The buffer is full and has no NUL. A single text simply ends with the buffer, but a list needs
  // its end mark and is refused without it.
  Answer(std::string(kBufferSize, 's'));
  CHECK(Config->ReadString(L"K", {}).size() == kBufferSize);
  CHECK(Thrown([&] { ListOf(&IKivConfigNat::ReadStringList, *Config, L"K"); }) == L"Wrong Format NullBasedString");

  Answer({});
  const std::wstring longest(kBufferSize - 1, L'x');
  CHECK_NOTHROW(Config->WriteRawData(L"K", ValueType::String, longest));
  // The longest text was sent and noted, so the note has to go before the refusals are checked.
  Sent.clear();
  // Its bytes count, not its characters.
  const std::wstring too_long = longest.substr(1) + L"ä";
  CHECK_THROWS_AS(Config->WriteRawData(L"K", ValueType::String, too_long), Exception);
  CHECK_THROWS_AS(Config->HasAttributeOnPath(L"K", too_long, L"V"), Exception);
  CHECK_THROWS_AS(Config->ReadString(L"K", too_long), Exception);
  // The leading s of a list item takes the last free byte, so a text that fits as raw data no
  // longer fits here.
  CHECK_THROWS_AS(Config->WriteStringList(L"K", {longest}), Exception);
  CHECK(Sent.empty());
}

TEST_CASE_FIXTURE(Connected, "a name that holds a NUL is refused as a file refuses it, and nothing is sent") {
  // Returns the whole wide text, since the NUL inside it has to be compared as well.
  const auto message = [](const std::function<void()>& operation) -> std::wstring {
    try {
      operation();
    } catch (const BVException& error) {
      return error.WideMessage;
    }
    return L"(nothing thrown)";
  };
  // Built from string views, because a plain literal would end at the first NUL.
  const std::wstring key(L"RT\\a\0b\\c"sv), name(L"N\0x"sv);
  const std::wstring refused_name(L"\"N\0x\" ist als Name in einer Konfigurationsdatei nicht zulässig"sv);
  ConfigFile<> file;
  // The file store supplies the expected message. It quotes only the offending part of the path,
  // not the whole key.
  const std::wstring refused = message([&] { file->WriteString(key, L"v"); });
  CHECK(refused == L"\"a\0b\" ist als Name in einer Konfigurationsdatei nicht zulässig"sv);
  CHECK(message([&] { file->WriteAttribute(L"K", name, L"v"); }) == refused_name);

  TKivConfig& c = *Config;
  TWideStringList list;
  // Reading must be refused as well as writing: commands carry the key as a NUL-terminated text,
  // so RT\a would be addressed instead of the key that was asked for.
  const std::function<void()> with_key[] = {
      [&] { c.WriteString(key, L"v"); },
      [&] { c.ReadString(key, L""); },
      [&] { c.WriteInteger(key, 1); },
      [&] { c.ReadBool(key, false); },
      [&] { c.KeyExists(key); },
      [&] { c.DeleteKey(key); },
      [&] { c.ReadSubKeys(key, list); },
      [&] { c.WriteStringList(key, {L"v"}); },
      [&] { c.WriteRawData(key, ValueType::String, L"v"); },
      [&] { c.ReadAttribute(key, L"N"); },
      [&] { c.GetFileForKey(key); },
      [&] { c.DisableFileForKey(key, true); },
  };
  Answer({});
  for (const auto& operation : with_key) CHECK(message(operation) == refused);
  CHECK(message([&] { c.WriteAttribute(L"K", name, L"v"); }) == refused_name);
  CHECK(message([&] { c.ReadAttribute(L"K", name); }) == refused_name);
  CHECK(message([&] { c.HasAttributeOnPath(L"K", name, L"v"); }) == refused_name);
  CHECK(message([&] { c.DeleteAttribute(L"K", name); }) == refused_name);
  // The first name is valid, yet nothing may be sent, so the list is checked before the command
  // goes out.
  CHECK(message([&] { c.WriteSubKeys(L"K", {L"A", name}); }) == refused_name);
  CHECK(Sent.empty());
}

TEST_CASE_FIXTURE(Connected, "damaged answers give a result or an exception") {
  // The results are not compared; what counts is that each read comes back or throws. The literal
  // is split after 9F because the e that follows would be taken for another hex digit.
  FeedDamaged(
      "sName|Gr\xC3\xB6\xC3\x9F"
      "e\0s12\0s1.5\0\0"sv,
      [&](std::string_view answer) {
        Answer(answer);
        Sent.clear();
        Config->ReadString(L"K", {});
        Config->ReadRawData(L"K");
        Config->ReadVersion();
        ListOf(&IKivConfigNat::ReadAttributeList, *Config, L"K");
      });
}

TEST_CASE_FIXTURE(Connected, "a refused operation names itself and sends nothing") {
  TKivConfig& c = *Config;
  TWideStringList list;
  RECT rect{};
  const std::pair<std::wstring_view, std::function<void()>> rows[] = {
      {L"Clear", [&] { c.Clear(); }},
      {L"RefreshDom", [&] { c.RefreshDom(); }},
      {L"SetRootDirectoryForWriteFileName", [&] { c.SetRootDirectoryForWriteFileName(L"C:"); }},
      {L"DeleteValue", [&] { c.DeleteValue(L"K"); }},
      {L"WriteRect", [&] { c.WriteRect(L"K", rect); }},
      {L"ReadRect", [&] { c.ReadRect(L"K", rect); }},
      {L"WriteVersion", [&] { c.WriteVersion(1); }},
      {L"WriteProgVersiontoBVK", [&] { c.WriteProgVersiontoBVK(L"K", L"1"); }},
      {L"SetFileForKey", [&] { c.SetFileForKey(L"K", L"F", false); }},
      {L"ClearFiles", [&] { c.ClearFiles(); }},
      {L"IsEqual", [&] { c.IsEqual(c, L"K"); }},
      {L"MakeUserCfg", [&] { c.MakeUserCfg(L"F"); }},
      {L"IsNewUserCfg", [&] { c.IsNewUserCfg(); }},
      {L"UpdateUserCfg", [&] { c.UpdateUserCfg(); }},
      {L"CompareAndUpdateUserCfg", [&] { c.CompareAndUpdateUserCfg(L"F"); }},
      {L"SetMainConfigFile", [&] { c.SetMainConfigFile(L"F", false); }},
      {L"SetKorrinIstRunning", [&] { c.SetKorrinIstRunning(true); }},
      {L"ExtractTexte", [&] { c.ExtractTexte(list, nullptr); }},
  };
  // From here commands are noted, so that the empty Sent at the end proves that none went out.
  Answer({});
  for (const auto& [name, operation] : rows) {
    // The message carries the operation's own name, so a row also fails if a neighbour's name was
    // given.
    CHECK(Thrown(operation) == Concat({L"Funktion: ", name, L" kann in Plugin nicht verwendet werden"}));
  }
  CHECK(Sent.empty());
}

TEST_CASE_FIXTURE(Connected, "the user's settings reach the user's file") {
  Config->WriteString(L"USER\\Note", L"mine");
  // Keys below USER bypass the host and are written to OvrUser.cfg in the user's folder, where the
  // s marks a string.
  CHECK(ReadBytes(Config->GetUserCfgDir() + L"\\OvrUser.cfg").find("<Note>smine</Note>") != std::string::npos);
  CHECK_FALSE(Host.Holds("mine"));
}

TEST_CASE("a store without its host says so") {
  // No callback has been set here, so the very first operation must throw.
  CHECK_THROWS_AS(CreateScoped<TKivConfigDll>()->HasFiles(), EInvalidOperation);
}

}  // namespace bv::test
