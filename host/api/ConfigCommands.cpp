#include "host/api/ConfigCommands.h"

#include "config/store/ConfigText.h"
#include "foundation/NullBasedString.h"
#include "platform/core/Exception.h"

namespace bv::host {
namespace {

constexpr std::size_t kBufferSize = 256000;

// The arguments of a command, and the ways to answer it. An answer gives the command's result.
class Exchange {
 public:
  explicit Exchange(const Command& command) : command_(command) {}

  std::wstring Key() const { return Utf8ToWide(TextAt(command_.Key)); }
  std::wstring Value() const { return Utf8ToWide(TextAt(command_.Value)); }
  std::wstring BufferText() const { return Utf8ToWide(TextAt(command_.Buffer)); }
  bool Flag() const { return WideStrToBool(Value()); }
  int Number() const { return StrToInt(Value()); }
  TWideStringList List() const {
    TWideStringList list;
    NullBasedToWideList(command_.Value, list, true, kBufferSize);
    return list;
  }

  int Text(std::wstring_view text) const { return Bytes(WideToUtf8(text)); }
  int Ansi(std::wstring_view text) const { return Bytes(WideToAnsi(text)); }
  int Bool(bool value) const { return Bytes(value ? "1" : "0"); }
  int ListFrom(TKivConfig& config, void (TKivConfig::*read)(std::wstring_view, TWideStringList&)) const {
    TWideStringList list;
    (config.*read)(Key(), list);
    WideListToNullBased({command_.Buffer, kBufferSize}, list, true);
    return 0;
  }
  int Raw(const RawData& data) const {
    AnsiStrToBuf(const_cast<char*>(command_.Value), WideToUtf8(IntToStr(static_cast<int>(data.Type))));
    Text(data.Value);
    return data.Typed;
  }

 private:
  int Bytes(std::string_view bytes) const {
    if (bytes.size() >= kBufferSize) throw Exception(L"Die Antwort passt nicht in den Puffer");
    AnsiStrToBuf(command_.Buffer, bytes);
    return 0;
  }

  const Command& command_;
};

}  // namespace

int Execute(const Command& command, TKivConfig& config) {
  const Exchange x(command);
  switch (command.Code) {
    case 5: return x.Bool(config.ReadBool(x.Key(), x.Flag()));
    case 6: config.WriteBool(x.Key(), x.Flag()); return 0;
    case 9: return x.Text(IntToStr(config.ReadInteger(x.Key(), x.Number())));
    case 10: config.WriteInteger(x.Key(), x.Number()); return 0;
    case 15: return x.Ansi(config.GetFileForKey(x.Key()));
    case 16: return config.EndCache();
    case 17: return config.BeginCache();
    case 18: return x.Bool(config.GetKorrinIstRunning());
    case 19: return x.Ansi(config.GetMainConfigFile());
    case 22: return config.KeyExists(x.Key());
    case 25: config.DeleteKey(x.Key()); return 0;
    case 26: return x.Bool(config.IsReadOnly(x.Flag()));
    case 27: return x.Bool(config.HasFiles());
    case 28: return x.Text(FloatText(config.ReadVersion()));
    case 29: return config.Refresh();
    case 30: return x.Ansi(config.GetCurrentChangeId());
    case 101: return x.Text(config.ReadString(x.Key(), x.Value()));
    case 102: config.WriteString(x.Key(), x.Value()); return 0;
    case 111: return x.ListFrom(config, &TKivConfig::ReadSubKeys);
    case 112: config.WriteSubKeys(x.Key(), x.List()); return 0;
    case 113: return x.ListFrom(config, &TKivConfig::ReadStringList);
    case 114: config.WriteStringList(x.Key(), x.List()); return 0;
    case 120: return x.Text(config.ReadAttribute(x.Key(), x.Value()));
    case 121: config.WriteAttribute(x.Key(), x.Value(), x.BufferText()); return 0;
    case 125: return x.Raw(config.ReadRawData(x.Key()));
    case 126: config.WriteRawData(x.Key(), static_cast<ValueType>(x.Number()), x.BufferText()); return 0;
    case 127: return x.ListFrom(config, &TKivConfig::ReadAttributeList);
    case 128: return config.HasAttributeOnPath(x.Key(), x.Value(), x.BufferText());
    case 130: return x.Bool(config.DisableFileForKey(x.Key(), x.Flag()));
    case 131: config.DeleteAttribute(x.Key(), x.Value()); return 0;
    default: throw Exception(L"Unbekanntes Kommando " + IntToStr(command.Code));
  }
}

}  // namespace bv::host
