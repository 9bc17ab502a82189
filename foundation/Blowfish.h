// The Blowfish block cipher with its chaining modes and padding, over whole streams.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Exception.h"

namespace bv {

class TStream;

struct ECipherError : Exception {
  using Exception::Exception;
};

// CFB and OFB feed back whole blocks.
enum TCipherMode : std::uint8_t { ECB, CBC, CFB, OFB };

inline constexpr std::size_t kCipherBlockSize = 8;
using CipherBlock = std::array<std::uint8_t, kCipherBlockSize>;

class TBlowfish : public TComponent {
 public:
  TBlowfish();
  ~TBlowfish() override;

  // Throws ECipherError unless the key has 1 to 56 bytes.
  void SetKey(std::span<const std::uint8_t> key);
  // Wipes the key from memory.
  void ClearKey();

  // Both read all of `source`, start from IV and make the result the content of `dest`, which may be the same stream.
  // They throw ECipherError, and leave `dest` alone, without a key or for cipher text that these settings cannot have
  // produced.
  void EncryptStream(TStream& source, TStream& dest);
  void DecryptStream(TStream& source, TStream& dest);

  TCipherMode CipherMode = CBC;
  CipherBlock IV{};

  // The text is filled up to the next block with 1 to 8 bytes that hold their number, and decryption removes them.
  // Under either of the next two settings nothing tells padding from text, so it stays.
  bool UsePadChar = false;      // fill with PadChar
  bool NoFullPadBlock = false;  // add nothing to a text of whole blocks
  std::uint8_t PadChar = 0;
  // The cipher text is as long as the text. In ECB and CBC, a last partial block is then enciphered as in CFB.
  bool NoPadding = false;

 private:
  class KeySchedule;
  enum class Direction { Encrypt, Decrypt };

  void Transform(std::string& bytes, Direction direction) const;
  void AddPadding(std::string& bytes) const;
  void RemovePadding(std::string& bytes) const;

  std::unique_ptr<KeySchedule> key_;
};

}  // namespace bv
