#include "plugin/KivConfigNatDll.h"

#include "config/store/ConfigText.h"
#include "config/store/KeyPath.h"
#include "config/store/KivConfigStore.h"
#include "foundation/NullBasedString.h"
#include "foundation/_4string.h"
#include "platform/core/Exception.h"
#include "plugin/CallHost.h"

namespace bv {

enum class TKivConfigNatDll::Command {
  ReadBool = 5,
  WriteBool = 6,
  ReadInteger = 9,
  WriteInteger = 10,
  GetFileForKey = 15,
  EndCache = 16,
  BeginCache = 17,
  GetKorrinIstRunning = 18,
  GetMainConfigFile = 19,
  KeyExists = 22,
  DeleteKey = 25,
  IsReadOnly = 26,
  HasFiles = 27,
  ReadVersion = 28,
  Refresh = 29,
  GetCurrentChangeId = 30,
  ReadString = 101,
  WriteString = 102,
  ReadSubKeys = 111,
  WriteSubKeys = 112,
  ReadStringList = 113,
  WriteStringList = 114,
  ReadAttribute = 120,
  WriteAttribute = 121,
  ReadRawData = 125,
  WriteRawData = 126,
  ReadAttributeList = 127,
  HasAttributeOnPath = 128,
  DisableFileForKey = 130,
  DeleteAttribute = 131,
};

namespace {

// A text on its way to the host: UTF-8, and known to fit a buffer. As a temporary it outlives the command.
class Argument {
 public:
  explicit Argument(std::wstring_view text) : bytes_(WideToUtf8(text)) {
    constexpr std::size_t kCapacity = TKivConfigNatDll::kBufferSize;
    if (bytes_.size() < kCapacity) return;
    throw Exception(
        WideFormatStr(L"Der Text (%d Bytes) passt nicht in den Puffer (%d Bytes)", {bytes_.size() + 1, kCapacity}));
  }

  operator char*() { return bytes_.data(); }  // NOLINT(google-explicit-constructor): stands in for the pointer

  // Copies the text into a buffer and returns that.
  char* In(std::span<char, TKivConfigNatDll::kBufferSize> buffer) const {
    AnsiStrToBuf(buffer.data(), bytes_);
    return buffer.data();
  }

 private:
  std::string bytes_;
};

// The host takes a text only up to its first NUL, so a name that holds one would name another key or attribute. Such a
// name is refused as a configuration file refuses it, before anything is sent.
void CheckName(std::wstring_view name) {
  if (name.find(L'\0') != name.npos) RaiseNameNotAllowed(name);
}

Argument NameArgument(std::wstring_view name) {
  CheckName(name);
  return Argument(name);
}

// The name in the key that holds the NUL is the one refused.
Argument KeyArgument(std::wstring_view key) {
  if (const std::size_t nul = key.find(L'\0'); nul != key.npos) {
    const std::size_t separator = key.rfind(kKeySeparator, nul);
    const std::size_t start = separator == key.npos ? 0 : separator + 1;
    RaiseNameNotAllowed(key.substr(start, key.find(kKeySeparator, nul) - start));
  }
  return Argument(key);
}

const char* BoolText(bool value) { return value ? "1" : "0"; }

std::string_view TextIn(std::span<const char> buffer) { return TextWithin(buffer.data(), buffer.size()); }

}  // namespace

// The buffers are not cleared, so that only the pages in use take memory.
TKivConfigNatDll::TKivConfigNatDll()
    : TKivConfigStore(L"Plugin"),
      ResultBuffer(std::make_unique_for_overwrite<Buffer>()),
      ValueBuffer(std::make_unique_for_overwrite<Buffer>()) {}

// Commands

int TKivConfigNatDll::CallHostConfig(Command code, const char* key, const char* value, char* buffer) {
  if (!HostCallback) throw EInvalidOperation(L"The configuration is not connected to the host");
  return CallHost(HostCallback, static_cast<int>(code), key, value, buffer);
}

int TKivConfigNatDll::Ask(Command code, const char* key, const char* value) {
  ResultBuffer->front() = '\0';
  return CallHostConfig(code, key, value, ResultBuffer->data());
}

std::string_view TKivConfigNatDll::AskText(Command code, const char* key, const char* value) {
  Ask(code, key, value);
  return TextIn(*ResultBuffer);
}

bool TKivConfigNatDll::AskBool(Command code, const char* key, const char* value) {
  return WideStrToBool(AnsiToWide(AskText(code, key, value)));
}

void TKivConfigNatDll::AskList(Command code, std::wstring_view key, TWideStringList& list) {
  Ask(code, KeyArgument(key), nullptr);
  TWideStringList items;
  NullBasedToWideList(ResultBuffer->data(), items, true, kBufferSize);
  FillList(list, std::move(items));
}

void TKivConfigNatDll::SendList(Command code, std::wstring_view key, const TWideStringList& list) {
  WideListToNullBased(*ResultBuffer, list, true);
  CallHostConfig(code, KeyArgument(key), ResultBuffer->data(), nullptr);
}

// Brackets and freshness

int TKivConfigNatDll::BeginCache() { return CallHostConfig(Command::BeginCache, nullptr, nullptr, nullptr); }

int TKivConfigNatDll::EndCache() { return CallHostConfig(Command::EndCache, nullptr, nullptr, nullptr); }

int TKivConfigNatDll::Refresh() { return CallHostConfig(Command::Refresh, nullptr, nullptr, nullptr); }

std::wstring TKivConfigNatDll::GetCurrentChangeId() {
  return AnsiToWide(AskText(Command::GetCurrentChangeId, nullptr, nullptr));
}

// Values

RawData TKivConfigNatDll::ReadRawData(std::wstring_view key) {
  RawData data;
  data.Typed = Ask(Command::ReadRawData, KeyArgument(key), Argument(L"0").In(*ValueBuffer)) != 0;
  data.Value = Utf8ToWide(TextIn(*ResultBuffer));
  const std::wstring type_code = Utf8ToWide(TextIn(*ValueBuffer));
  if ((data.Typed || !data.Value.empty()) && IsIntegerStr(type_code)) {
    // The host's whole number: a code beyond the four must not pass for one of them.
    data.Type = static_cast<ValueType>(StrToInt(type_code));
    if (IsValueType(data.Type)) data.Typed = true;
  }
  return data;
}

void TKivConfigNatDll::WriteRawData(std::wstring_view key, ValueType type, std::wstring_view value) {
  CheckValueType(type);
  const Argument type_code(IntToStr(static_cast<int>(type)));
  CallHostConfig(Command::WriteRawData, KeyArgument(key), type_code.In(*ValueBuffer),
                 Argument(value).In(*ResultBuffer));
}

std::wstring TKivConfigNatDll::ReadString(std::wstring_view key, std::wstring_view default_value) {
  return Utf8ToWide(AskText(Command::ReadString, KeyArgument(key), Argument(default_value)));
}

void TKivConfigNatDll::WriteString(std::wstring_view key, std::wstring_view value) {
  CallHostConfig(Command::WriteString, KeyArgument(key), Argument(value), nullptr);
}

bool TKivConfigNatDll::ReadBool(std::wstring_view key, bool default_value) {
  return AskBool(Command::ReadBool, KeyArgument(key), BoolText(default_value));
}

void TKivConfigNatDll::WriteBool(std::wstring_view key, bool value) {
  Ask(Command::WriteBool, KeyArgument(key), BoolText(value));
}

int TKivConfigNatDll::ReadInteger(std::wstring_view key, int default_value) {
  return StrToInt(AnsiToWide(AskText(Command::ReadInteger, KeyArgument(key), Argument(IntToStr(default_value)))));
}

void TKivConfigNatDll::WriteInteger(std::wstring_view key, int value) {
  CallHostConfig(Command::WriteInteger, KeyArgument(key), Argument(IntToStr(value)), nullptr);
}

void TKivConfigNatDll::ReadStringList(std::wstring_view key, TWideStringList& list) {
  AskList(Command::ReadStringList, key, list);
}

void TKivConfigNatDll::WriteStringList(std::wstring_view key, const TWideStringList& list) {
  SendList(Command::WriteStringList, key, list);
}

// Keys

bool TKivConfigNatDll::KeyExists(std::wstring_view key) { return Ask(Command::KeyExists, KeyArgument(key), "") > 0; }

void TKivConfigNatDll::DeleteKey(std::wstring_view key) { Ask(Command::DeleteKey, KeyArgument(key), nullptr); }

void TKivConfigNatDll::ReadSubKeys(std::wstring_view key, TWideStringList& list) {
  AskList(Command::ReadSubKeys, key, list);
}

void TKivConfigNatDll::WriteSubKeys(std::wstring_view key, const TWideStringList& names) {
  for (const std::wstring& name : names) CheckName(name);
  SendList(Command::WriteSubKeys, key, names);
}

// Attributes

void TKivConfigNatDll::ReadAttributeList(std::wstring_view key, TWideStringList& list) {
  AskList(Command::ReadAttributeList, key, list);
}

std::wstring TKivConfigNatDll::ReadAttribute(std::wstring_view key, std::wstring_view name) {
  return Utf8ToWide(AskText(Command::ReadAttribute, KeyArgument(key), NameArgument(name)));
}

void TKivConfigNatDll::WriteAttribute(std::wstring_view key, std::wstring_view name, std::wstring_view value) {
  CallHostConfig(Command::WriteAttribute, KeyArgument(key), NameArgument(name), Argument(value));
}

void TKivConfigNatDll::DeleteAttribute(std::wstring_view key, std::wstring_view name) {
  CallHostConfig(Command::DeleteAttribute, KeyArgument(key), NameArgument(name), nullptr);
}

bool TKivConfigNatDll::HasAttributeOnPath(std::wstring_view key, std::wstring_view name, std::wstring_view value) {
  return CallHostConfig(Command::HasAttributeOnPath, KeyArgument(key), NameArgument(name).In(*ValueBuffer),
                        Argument(value).In(*ResultBuffer)) != 0;
}

// The host and its files

long double TKivConfigNatDll::ReadVersion() {
  return FloatOr(AnsiToWide(AskText(Command::ReadVersion, nullptr, nullptr)), 0);
}

std::wstring TKivConfigNatDll::GetFileForKey(std::wstring_view key) {
  return AnsiToWide(AskText(Command::GetFileForKey, KeyArgument(key), nullptr));
}

bool TKivConfigNatDll::DisableFileForKey(std::wstring_view prefix, bool disabled) {
  return AskBool(Command::DisableFileForKey, KeyArgument(prefix), BoolText(disabled));
}

bool TKivConfigNatDll::HasFiles() { return AskBool(Command::HasFiles, nullptr, nullptr); }

bool TKivConfigNatDll::IsReadOnly(bool show_message) {
  return HasFiles() && AskBool(Command::IsReadOnly, nullptr, BoolText(show_message));
}

std::wstring TKivConfigNatDll::GetMainConfigFile() {
  return AnsiToWide(AskText(Command::GetMainConfigFile, nullptr, nullptr));
}

bool TKivConfigNatDll::GetKorrinIstRunning() { return AskBool(Command::GetKorrinIstRunning, nullptr, nullptr); }

}  // namespace bv
