/*
 * Checks the Blowfish cipher against published results and through round trips: chaining modes,
 * key slots, padding rules, hexadecimal input and streams. TCrypt holds several keys and one set
 * of options, and a test often changes these step by step on one object. The order of the calls
 * therefore matters, since each expectation rests on the settings made before it.
 */
#include "foundation/BVCryptBase.h"
#include "foundation/_4string.h"
#include "platform/core/Stream.h"
#include "tests/support/Mutator.h"
#include "tests/support/Test.h"

namespace bv::test {
namespace {

using namespace std::string_literals;

// Keys, texts and results are those of Eric Young's published Blowfish test vectors.
constexpr KeyAndVector kChainingKey{
    {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0xF0, 0xE1, 0xD2, 0xC3, 0xB4, 0xA5, 0x96, 0x87},
    {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}};
// The suffix keeps the null character, so the text has 29 bytes, three short of four whole blocks.
const std::string kChainingText = "7654321 Now is the time for \0"s;
constexpr CipherKey20 kLongKey{0xF0, 0xE1, 0xD2, 0xC3, 0xB4, 0xA5, 0x96, 0x87, 0x78, 0x69,
                               0x5A, 0x4B, 0x3C, 0x2D, 0x1E, 0x0F, 0x00, 0x11, 0x22, 0x33};
const std::string kBlock = "\xFE\xDC\xBA\x98\x76\x54\x32\x10";

}  // namespace

TEST_CASE("the chaining modes give the published cipher texts") {
  TCrypt crypt(kChainingKey);
  const std::string cbc = "6B77B4D63006DEE605B156E27403979358DEB9E7154616D959F1652BD5FF92CC";
  CHECK(crypt.EncryptToHex("") == cbc);
  CHECK(crypt.DecryptHexString(cbc) == kChainingText + "\0\0\0"s);

  // Without padding the result is as long as the text: 58 hexadecimal digits for 29 bytes. Both
  // modes combine the first block with the encrypted vector, so their first 16 digits agree and
  // only the later ones differ.
  crypt.SetNoPadding(true);
  for (const auto& [mode, hex] : {std::pair{CFB, "E73214A2822139CAF26ECF6D2EB9E76E3DA3DE04D1517200519D57A6C3"s},
                                  std::pair{OFB, "E73214A2822139CA62B343CC5B65587310DD908D0C241B2263C2CF80DA"s}}) {
    crypt.SetCipherMode(mode);
    CHECK(crypt.EncryptToHex(kChainingText) == hex);
    CHECK(crypt.DecryptHexString(hex) == kChainingText);
  }
}

TEST_CASE("keys of every slot and length give the published cipher texts") {
  TCrypt crypt;
  crypt.SetCipherMode(ECB);
  crypt.SetNoFullPadBlock(true);
  // Storing a key in the 20-byte or 8-byte slot does not select it; the next result still comes
  // from the 16-byte key. In this mode equal blocks give equal results, hence the repeated half.
  crypt.SetKey20(kLongKey, {});
  crypt.SetKey8({0xF0, 0xE1, 0xD2, 0xC3, 0xB4, 0xA5, 0x96, 0x87}, {});
  CHECK(crypt.EncryptToHex(std::string(16, '\0')) == "4EF997456198DD784EF997456198DD78");
  crypt.SetUse8ByteKey(true);
  CHECK(crypt.EncryptToHex(kBlock) == "E87A244E2CC85E82");
  crypt.SetUse20ByteKey(true);
  CHECK(crypt.EncryptToHex(kBlock) == "10851C0E3858DA9F");
  // Switching off a key that is not in use changes nothing; switching off the one in use falls back to 16 bytes.
  crypt.SetUse8ByteKey(false);
  CHECK(crypt.EncryptToHex(kBlock) == "10851C0E3858DA9F");
  crypt.SetUse8ByteKey(true);
  crypt.SetUse8ByteKey(false);
  CHECK(crypt.EncryptToHex(std::string(8, '\0')) == "4EF997456198DD78");
  crypt.SetUse20ByteKey(true);
  std::copy_n(kLongKey.begin(), 16, crypt.DefaultKey.Key.begin());
  // Takes up the key just put into DefaultKey and makes the 16-byte key the one in use, although
  // the 20-byte key was selected.
  crypt.LoadDefaultKey();
  CHECK(crypt.EncryptToHex(kBlock) == "93142887EE3BE15C");

  TBlowfish cipher;
  cipher.NoPadding = true;
  TMemoryStream stream(kBlock);
  // No key has been set yet. The refused call must leave the stream unchanged, because the same
  // block is encrypted in place further down.
  CHECK_THROWS_AS(cipher.EncryptStream(stream, stream), ECipherError);
  CHECK_THROWS_AS(cipher.SetKey({}), ECipherError);
  // Blowfish keys have at most 56 bytes, so 57 is the first length too many; a single byte is
  // accepted below.
  CHECK_THROWS_AS(cipher.SetKey(std::array<std::uint8_t, 57>{}), ECipherError);
  cipher.SetKey(std::span(kLongKey).first(1));
  cipher.EncryptStream(stream, stream);
  CHECK(BytesToHex(stream.Bytes()) == "F9AD597C49DB005E");
}

TEST_CASE("decryption removes counted padding and never text") {
  TCrypt crypt(kChainingKey);
  const auto round_trip = [&](std::string_view text) { return crypt.DecryptHexString(crypt.EncryptToHex(text)); };
  // A text that fills its block gets a whole block of padding. Padding with a fixed character
  // carries no count, so decryption cannot remove it.
  CHECK(round_trip("12345678") == "12345678" + std::string(8, '\0'));
  // Three wide characters take six bytes, and the two bytes of padding come back as one null
  // character.
  CHECK(crypt.DecryptHexToWide(crypt.EncryptWideToHex(L"日本語")) == L"日本語\0"s);
  CHECK(crypt.EncryptWideToHex(L"") == L"");
  crypt.SetPadChar(7);
  CHECK(round_trip("abcde") == "abcde\7\7\7");

  crypt.SetPadChar(9);
  // Five bytes of value 9 fill the block. Read as a count, 9 exceeds the block size of 8 and must
  // be refused.
  const std::string impossible_count = crypt.EncryptToHex("abc");
  crypt.SetUsePadChar(false);
  CHECK_THROWS_AS(crypt.DecryptHexString(impossible_count), ECipherError);
  CHECK(round_trip("abc") == "abc");
  CHECK(round_trip("12345678") == "12345678");
  // A full block now gets no padding, so a last byte of 2 could be text as well as a count.
  // Decryption therefore removes nothing, and the two bytes stay.
  crypt.SetNoFullPadBlock(true);
  CHECK(round_trip("abcdef") == "abcdef\2\2");

  crypt.SetNoPadding(true);
  for (const TCipherMode mode : {ECB, CBC}) {
    crypt.SetCipherMode(mode);
    CHECK(round_trip("eleven long") == "eleven long");
    // Eleven bytes are one block and three bytes more. Those three must not appear in clear at the
    // end of the result.
    CHECK_FALSE(HexToBytes(crypt.EncryptToHex("eleven long")).ends_with("ong"));
  }
}

TEST_CASE("hexadecimal input") {
  TCrypt crypt;
  CHECK(crypt.DecryptHexString("123") == "");
  // The 8-bit variant reads digits that are not hexadecimal as zero, whereas the wide one throws.
  CHECK(crypt.DecryptHexString("ZZ00000000000000") == crypt.DecryptHexString("0000000000000000"));
  CHECK_THROWS_AS(crypt.DecryptHexToWide(L"ZZ00000000000000"), EConvertError);
  // Four digits are two bytes, which is no whole block.
  CHECK_THROWS_AS(crypt.DecryptHexString("1234"), ECipherError);

  std::array<std::uint8_t, 3> bytes{9, 9, 9};
  CHECK_FALSE(TCrypt::HexTextToBytes("a1-F", bytes));
  // "a1" gives 0xA1, "-F" keeps its valid digit as 0x0F and makes the call return false, and the
  // byte without any digits is cleared.
  CHECK(bytes == std::array<std::uint8_t, 3>{0xA1, 0x0F, 0});
  CHECK(TCrypt::HexTextToBytes("01 02 03 04", bytes));
}

TEST_CASE("streams under a key and a vector given as texts") {
  const std::string key = std::string(kLongKey.begin(), kLongKey.end()) + "ignored";
  // The vector is filled up with zeros. Combined with the text it yields kBlock, so the result
  // equals the one for kBlock under the 20-byte key above. The longer previous content of the
  // target must be cut off.
  TMemoryStream text("\0\0"s + kBlock.substr(2)), cipher("longer than the result"), result;
  EncryptStreamWithKey(text, cipher, key, kBlock.substr(0, 2));
  CHECK(BytesToHex(cipher.Bytes()) == "10851C0E3858DA9F");

  TMemoryStream seventeen("seventeen letters");
  EncryptStreamWithKey(seventeen, cipher, "key", "a long vector");
  // Eight bytes of the vector count, so "a long vector" and "a long v" are the same.
  CHECK(DecryptStreamWithKey(cipher, result, "key", "a long v"));
  CHECK(result.Bytes() == "seventeen letters" + std::string(7, '\0'));
  CHECK_FALSE(DecryptStreamWithKey(seventeen, result, "key", ""));
  // 17 bytes are no whole number of blocks. The refused call leaves the earlier 24 bytes in the
  // result.
  CHECK(result.Size() == 24);
}

TEST_CASE("damaged cipher text") {
  TCrypt crypt(kChainingKey);
  // Counted padding makes decryption judge the last byte, so damage there reaches that check as
  // well.
  crypt.SetUsePadChar(false);
  const std::wstring sample = crypt.EncryptWideToHex(L"A text of several blocks");
  FeedDamaged(sample, [&](std::wstring_view hex) { crypt.DecryptHexToWide(hex); });
  FeedDamaged(WideToAnsi(sample), [&](std::string_view hex) { crypt.DecryptHexString(hex); });
}

}  // namespace bv::test
