// Encrypts texts and streams with Blowfish. Every operation starts afresh from the key and the vector.
// A new component uses CBC and pads with zero bytes, which decryption leaves in the text; Blowfish.h has the format.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/Blowfish.h"

namespace bv {

using CipherKey8 = std::array<std::uint8_t, 8>;
using CipherKey16 = std::array<std::uint8_t, 16>;
using CipherKey20 = std::array<std::uint8_t, 20>;

struct KeyAndVector {
  CipherKey16 Key{};
  CipherBlock IV{};
};

class TCrypt : public TComponent {
 public:
  // No key is built in: until one is given, key and vector are all zero and protect nothing.
  explicit TCrypt(const KeyAndVector& default_key = {});

  TCipherMode CipherMode() const { return Cipher.CipherMode; }
  void SetCipherMode(TCipherMode mode) { Cipher.CipherMode = mode; }
  std::uint8_t PadChar() const { return Cipher.PadChar; }
  void SetPadChar(std::uint8_t byte) { Cipher.PadChar = byte; }
  bool UsePadChar() const { return Cipher.UsePadChar; }
  void SetUsePadChar(bool value) { Cipher.UsePadChar = value; }
  bool NoFullPadBlock() const { return Cipher.NoFullPadBlock; }
  void SetNoFullPadBlock(bool value) { Cipher.NoFullPadBlock = value; }
  bool NoPadding() const { return Cipher.NoPadding; }
  // Whatever the value, also switches UsePadChar and NoFullPadBlock off.
  void SetNoPadding(bool value);

  // Which of the three keys is used; without either, the one of 16 bytes. Switching one on switches the other off.
  // Switching the 20-byte key off always leaves the 16-byte key in use; switching the 8-byte key off does that only
  // when the 8-byte key is the one in use.
  bool Use20ByteKey() const { return key_in_use_ == KeySlot::Of20; }
  void SetUse20ByteKey(bool value) { key_in_use_ = value ? KeySlot::Of20 : KeySlot::Of16; }
  bool Use8ByteKey() const { return key_in_use_ == KeySlot::Of8; }
  void SetUse8ByteKey(bool value);

  // These store a key and the vector, and do not change which key is used. A vector given as text is its first eight
  // bytes, filled up with zeros.
  virtual void SetKey(const CipherKey16& key, const CipherBlock& iv);
  virtual void SetKey20(const CipherKey20& key, const CipherBlock& iv);
  virtual void SetKey8(const CipherKey8& key, const CipherBlock& iv);
  virtual void SetKeyIVText(const CipherKey16& key, std::string_view iv_text);
  virtual void SetKey20IVText(const CipherKey20& key, std::string_view iv_text);
  // Switches to the 16-byte key, and takes it and the vector from DefaultKey.
  void LoadDefaultKey();
  // Hands the cipher the key in use and, through SetIV, the stored vector. Every operation begins with this.
  virtual void ApplyKey();
  virtual void SetIV(const CipherBlock& iv) { Cipher.IV = iv; }

  // The whole source becomes the content of `dest`. All decrypting throws ECipherError for cipher text that is not
  // whole blocks or has an impossible pad count.
  virtual void EncryptStream(TStream& source, TStream& dest);
  virtual void DecryptStream(TStream& source, TStream& dest);

  // Cipher text as upper-case hexadecimal digits. In place of an empty 8-bit text a fixed sample is encrypted; an
  // empty wide text stays empty.
  virtual std::string EncryptToHex(std::string_view text);
  virtual std::wstring EncryptWideToHex(std::wstring_view text);
  // An odd number of digits gives an empty text, and a bad pair counts as 0.
  virtual std::string DecryptHexString(std::string_view hex);
  // A last single digit is ignored, and a bad pair throws EConvertError.
  virtual std::wstring DecryptHexToWide(std::wstring_view hex);

  // Fills `buffer` from the hexadecimal digits among the characters of `text`, and the rest of it with zeros.
  // Returns false when the pairs run out before as many bytes are read as the buffer has room or the text has digits.
  static bool HexTextToBytes(std::string_view text, std::span<std::uint8_t> buffer);

  KeyAndVector DefaultKey;

 private:
  enum class KeySlot { Of16, Of20, Of8 };

  TBlowfish& Cipher = Create<TBlowfish>(*this);
  CipherKey16 Key16{};
  CipherKey20 Key20{};
  CipherKey8 Key8{};
  CipherBlock IV{};
  KeySlot key_in_use_ = KeySlot::Of16;
};

// CBC under the first 20 bytes of `key_text`, filled up with zeros. The source is padded with zeros to whole blocks,
// and they stay after decryption, which returns false and writes nothing for a source that is not whole blocks.
void EncryptStreamWithKey(TStream& source, TStream& dest, std::string_view key_text, std::string_view iv_text);
bool DecryptStreamWithKey(TStream& source, TStream& dest, std::string_view key_text, std::string_view iv_text);

// The two ranges may overlap.
void CopyBytes(const void* source, void* dest, std::size_t count);

}  // namespace bv
