#include "foundation/BVCryptBase.h"

#include <algorithm>
#include <cstring>

#include "foundation/FastMemoryStream.h"
#include "foundation/_4string.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kSampleText = "7654321 Now is the time for \0"sv;

CipherBlock VectorFromText(std::string_view text) {
  CipherBlock iv;
  TCrypt::HexTextToBytes(BytesToHex(text), iv);
  return iv;
}

std::string EncryptBytesToHex(TCrypt& crypt, std::string_view bytes) {
  TMemoryStream source(bytes);
  TFastMemoryStream dest;
  crypt.EncryptStream(source, dest);
  return BytesToHex(dest.Bytes());
}

std::string DecryptToBytes(TCrypt& crypt, TStream& source) {
  TFastMemoryStream dest;
  crypt.DecryptStream(source, dest);
  return std::string(dest.Bytes());
}

void SetUpWithTexts(TCrypt& crypt, std::string_view key_text, std::string_view iv_text) {
  CipherKey20 key{};
  CopyBytes(key_text.data(), key.data(), std::min(key_text.size(), key.size()));
  crypt.SetCipherMode(CBC);
  crypt.SetNoFullPadBlock(true);
  crypt.SetUse20ByteKey(true);
  crypt.SetKey20IVText(key, iv_text);
}

}  // namespace

TCrypt::TCrypt(const KeyAndVector& default_key) : DefaultKey(default_key) {
  SetUsePadChar(true);
  LoadDefaultKey();
}

void TCrypt::SetNoPadding(bool value) {
  Cipher.NoPadding = value;
  SetUsePadChar(false);
  SetNoFullPadBlock(false);
}

void TCrypt::SetUse8ByteKey(bool value) {
  if (value) {
    key_in_use_ = KeySlot::Of8;
  } else if (key_in_use_ == KeySlot::Of8) {
    key_in_use_ = KeySlot::Of16;
  }
}

void TCrypt::SetKey(const CipherKey16& key, const CipherBlock& iv) {
  Key16 = key;
  IV = iv;
  ApplyKey();
}

void TCrypt::SetKey20(const CipherKey20& key, const CipherBlock& iv) {
  Key20 = key;
  IV = iv;
  ApplyKey();
}

void TCrypt::SetKey8(const CipherKey8& key, const CipherBlock& iv) {
  Key8 = key;
  IV = iv;
  ApplyKey();
}

void TCrypt::SetKeyIVText(const CipherKey16& key, std::string_view iv_text) { SetKey(key, VectorFromText(iv_text)); }

void TCrypt::SetKey20IVText(const CipherKey20& key, std::string_view iv_text) {
  SetKey20(key, VectorFromText(iv_text));
}

void TCrypt::LoadDefaultKey() {
  SetUse20ByteKey(false);
  SetKey(DefaultKey.Key, DefaultKey.IV);
}

void TCrypt::ApplyKey() {
  switch (key_in_use_) {
    case KeySlot::Of16: Cipher.SetKey(Key16); break;
    case KeySlot::Of20: Cipher.SetKey(Key20); break;
    case KeySlot::Of8: Cipher.SetKey(Key8); break;
  }
  SetIV(IV);
}

void TCrypt::EncryptStream(TStream& source, TStream& dest) {
  ApplyKey();
  const ScopeExit clear_key([this] { Cipher.ClearKey(); });
  Cipher.EncryptStream(source, dest);
}

void TCrypt::DecryptStream(TStream& source, TStream& dest) {
  ApplyKey();
  const ScopeExit clear_key([this] { Cipher.ClearKey(); });
  Cipher.DecryptStream(source, dest);
}

std::string TCrypt::EncryptToHex(std::string_view text) {
  return EncryptBytesToHex(*this, text.empty() ? kSampleText : text);
}

std::wstring TCrypt::EncryptWideToHex(std::wstring_view text) {
  return text.empty() ? std::wstring() : AnsiToWide(EncryptBytesToHex(*this, BytesOf(text)));
}

std::string TCrypt::DecryptHexString(std::string_view hex) {
  TMemoryStream source(HexToBytes(hex));
  return DecryptToBytes(*this, source);
}

std::wstring TCrypt::DecryptHexToWide(std::wstring_view hex) {
  TFastMemoryStream source;
  HexToStream(WideToAnsi(hex), source);
  const std::string bytes = DecryptToBytes(*this, source);
  std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
  CopyBytes(bytes.data(), text.data(), text.size() * sizeof(wchar_t));
  return text;
}

bool TCrypt::HexTextToBytes(std::string_view text, std::span<std::uint8_t> buffer) {
  std::string digits(text);
  std::erase_if(digits, [](char unit) { return "0123456789ABCDEFabcdef"sv.find(unit) == std::string_view::npos; });
  std::ranges::fill(buffer, 0);
  for (std::size_t i = 0; i < std::min(buffer.size(), digits.size()); ++i) {
    if (2 * i >= digits.size()) return false;
    buffer[i] = static_cast<std::uint8_t>(HexToInt(digits.substr(2 * i, 2)));
  }
  return true;
}

void EncryptStreamWithKey(TStream& source, TStream& dest, std::string_view key_text, std::string_view iv_text) {
  TCrypt crypt;
  SetUpWithTexts(crypt, key_text, iv_text);
  crypt.EncryptStream(source, dest);
}

bool DecryptStreamWithKey(TStream& source, TStream& dest, std::string_view key_text, std::string_view iv_text) {
  if (source.Size() % kCipherBlockSize != 0) return false;
  TCrypt crypt;
  SetUpWithTexts(crypt, key_text, iv_text);
  crypt.DecryptStream(source, dest);
  return true;
}

void CopyBytes(const void* source, void* dest, std::size_t count) {
  if (count > 0) std::memmove(dest, source, count);
}

}  // namespace bv
