#include "foundation/Blowfish.h"

#include <mbedtls/blowfish.h>
#include <mbedtls/platform_util.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Stream.h"

namespace bv {
namespace {

constexpr std::size_t kMaxKeySize = MBEDTLS_BLOWFISH_MAX_KEY_BITS / 8;

CipherBlock operator^(CipherBlock a, const CipherBlock& b) {
  for (std::size_t i = 0; i < a.size(); ++i) a[i] ^= b[i];
  return a;
}

std::string ContentOf(TStream& stream) {
  stream.SetPosition(0);
  return stream.ReadToEnd();
}

void SetContent(TStream& stream, std::string_view bytes) {
  stream.SetPosition(0);
  stream.Write(bytes);
  stream.SetSize(std::ssize(bytes));
}

}  // namespace

class TBlowfish::KeySchedule : bv::NonCopyable {
 public:
  explicit KeySchedule(std::span<const std::uint8_t> key) {
    // The library refuses keys below four bytes. The cipher cycles through its key, so a repeated key is the same key.
    std::uint8_t repeated[kMaxKeySize];
    const std::size_t size = kMaxKeySize - kMaxKeySize % key.size();
    for (std::size_t i = 0; i < size; ++i) repeated[i] = key[i % key.size()];
    mbedtls_blowfish_init(&context_);
    mbedtls_blowfish_setkey(&context_, repeated, size * 8);
    mbedtls_platform_zeroize(repeated, sizeof repeated);
  }
  ~KeySchedule() { mbedtls_blowfish_free(&context_); }

  CipherBlock Apply(Direction direction, const CipherBlock& input) {
    const int mode = direction == Direction::Encrypt ? MBEDTLS_BLOWFISH_ENCRYPT : MBEDTLS_BLOWFISH_DECRYPT;
    CipherBlock output;
    mbedtls_blowfish_crypt_ecb(&context_, mode, input.data(), output.data());
    return output;
  }

 private:
  mbedtls_blowfish_context context_;
};

TBlowfish::TBlowfish() = default;
TBlowfish::~TBlowfish() = default;

void TBlowfish::SetKey(std::span<const std::uint8_t> key) {
  if (key.empty() || key.size() > kMaxKeySize) throw ECipherError(L"A key must have 1 to 56 bytes");
  key_ = std::make_unique<KeySchedule>(key);
}

void TBlowfish::ClearKey() { key_.reset(); }

void TBlowfish::EncryptStream(TStream& source, TStream& dest) {
  std::string bytes = ContentOf(source);
  if (!NoPadding) AddPadding(bytes);
  Transform(bytes, Direction::Encrypt);
  SetContent(dest, bytes);
}

void TBlowfish::DecryptStream(TStream& source, TStream& dest) {
  std::string bytes = ContentOf(source);
  Transform(bytes, Direction::Decrypt);
  if (!NoPadding) RemovePadding(bytes);
  SetContent(dest, bytes);
}

void TBlowfish::Transform(std::string& bytes, Direction direction) const {
  if (!key_) throw ECipherError(L"The cipher has no key");
  const bool encrypting = direction == Direction::Encrypt;
  CipherBlock feedback = IV;
  for (std::size_t start = 0; start < bytes.size(); start += kCipherBlockSize) {
    const std::size_t size = std::min(kCipherBlockSize, bytes.size() - start);
    CipherBlock input{}, output;
    std::memcpy(input.data(), &bytes[start], size);
    if (CipherMode == CFB || CipherMode == OFB || size < kCipherBlockSize) {
      feedback = key_->Apply(Direction::Encrypt, feedback);
      output = input ^ feedback;
    } else if (CipherMode == CBC) {
      output = encrypting ? key_->Apply(direction, input ^ feedback) : key_->Apply(direction, input) ^ feedback;
    } else {
      output = key_->Apply(direction, input);
    }
    if (CipherMode != OFB) feedback = encrypting ? output : input;
    std::memcpy(&bytes[start], output.data(), size);
  }
}

void TBlowfish::AddPadding(std::string& bytes) const {
  const std::size_t count = kCipherBlockSize - bytes.size() % kCipherBlockSize;
  if (NoFullPadBlock && count == kCipherBlockSize) return;
  bytes.append(count, static_cast<char>(UsePadChar ? PadChar : count));
}

void TBlowfish::RemovePadding(std::string& bytes) const {
  if (bytes.size() % kCipherBlockSize != 0) throw ECipherError(L"The cipher text does not consist of whole blocks");
  if (UsePadChar || NoFullPadBlock || bytes.empty()) return;
  const std::size_t count = static_cast<std::uint8_t>(bytes.back());
  if (count < 1 || count > kCipherBlockSize) throw ECipherError(L"The key is wrong or the cipher text is damaged");
  bytes.resize(bytes.size() - count);
}

}  // namespace bv
