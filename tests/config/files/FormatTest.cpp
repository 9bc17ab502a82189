/*
 * Pins down the XML dialect of the configuration files, byte by byte: what TBVKConnector writes,
 * what it reads back and what it refuses. Load and Saved pass through memory streams, so a case
 * can state the exact input and output. Much of it concerns characters that XML does not allow or
 * that older writers encoded in their own way, in UTF-8, ISO-8859-1 and UTF-16. Further cases
 * compare the tree with a simple model under random edits, limit its depth and memory, check the
 * list values kept in element texts, and feed in damaged files.
 */
#include <algorithm>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "config/files/BVKDialect.h"
#include "config/files/BVKValues.h"
#include "config/files/FastBVKReader.h"
#include "config/files/Utf8Encoding.h"
#include "foundation/UnicodeHelper.h"
#include "foundation/_4Arrays.h"
#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"
#include "platform/core/Stream.h"
#include "tests/support/Files.h"
#include "tests/support/Leaks.h"
#include "tests/support/Mutator.h"
#include "tests/support/Test.h"

namespace bv::test {
namespace {

using namespace std::literals;

// Saving starts with this line whatever the loaded file declared.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

std::string Saved(const TBVKConnector& tree) {
  TMemoryStream stream;
  tree.SaveToStream(stream);
  return std::string(stream.Bytes());
}

// The parser's message; empty when the bytes have been read.
std::wstring Load(TBVKConnector& tree, std::string_view bytes) {
  TMemoryStream stream(bytes);
  // The old entry must be gone after a load: success leaves the list empty, failure leaves exactly
  // one message.
  TWideStringList messages{L"stale"};
  const bool loaded = tree.LoadFromStream(stream, messages, L"a.cfg");
  CHECK(messages.Count() == (loaded ? 0 : 1));
  return loaded ? L"" : messages[0];
}

template <class String>
String Repeated(const String& text, int count) {
  // A count of zero or less gives an empty string.
  String result;
  while (count-- > 0) result += text;
  return result;
}

TEST_CASE("each element starts a line, and none is written as an empty-element tag") {
  TBVKConnector tree;
  REQUIRE(Load(tree, "<Eigen z='1' a='2'>x<Leer/><A><B>y</B></A></Eigen>\n").empty());
  // Text stays right behind its start tag, and an end tag gets a line of its own only after
  // children. Attributes keep the order of the file, z before a, and the line feed behind the root
  // is dropped.
  CHECK(Saved(tree) ==
        kDeclaration + "\r\n<Eigen z=\"1\" a=\"2\">x\r\n<Leer></Leer>\r\n<A>\r\n<B>y</B>\r\n</A>\r\n</Eigen>");
  TMapStrToStr attributes;
  // The empty path means the root.
  tree.GetAttributes(L"", attributes);
  CHECK(attributes.GetKey(0) == L"z");
  CHECK(attributes.GetValueDef(L"a", {}) == L"2");

  // The root itself cannot go: deleting it takes its attributes, text and children but leaves its
  // name.
  tree.DeleteElement(L"");
  CHECK(Saved(tree) == kDeclaration + "\r\n<Eigen></Eigen>");
}

TEST_CASE("texts and attribute values are encoded alike and read back") {
  // One column of bytes serves both places, since text and attribute values are escaped alike.
  // They differ in reading: a lone line feed comes back as CR LF from a text, but unchanged from
  // an attribute. A tab is kept as it is, unless the value also holds control characters that XML
  // forbids; then the tab, U+0001 and U+0000 each become a blank. The sv suffix keeps the literal
  // from ending at the null character.
  const struct {
    std::wstring_view Text;
    std::string_view Bytes;
    // What is read, where that is not Text.
    std::wstring_view AsText, AsAttribute;
  } cases[] = {
      {L"\"&'< >", "&quot;&amp;&apos;&lt; &gt;"},
      {L"&amp;apos; &#x0A;", "&amp;amp;apos; &amp;#x0A;"},
      {L" ü\u20AC ", " \xC3\xBC\xE2\x82\xAC "},
      {L"\U0001F600\uD55C", "\xF0\x9F\x98\x80\xED\x95\x9C"},
      {L"a\tb", "a\tb"},
      {L"a\r\nb", "a&#x0D;&#x0A;b"},
      {L"a\nb", "a&#x0A;b", L"a\r\nb"},
      {L"\rx\r", "&#x0D;x&#x0D;"},
      {L"a\rb\r", "a&#x0D;b&#x0D;"},
      {L"a\nb\r", "a&#x0A;b&#x0D;", L"a\r\nb"},
      {L"a\t\x01\0\nb"sv, "a   &#x0A;b", L"a   \r\nb", L"a   \nb"},
      {L"\xDC00\xFFFF\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", L"\uFFFD\uFFFD\uFFFD", L"\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    TBVKConnector tree;
    tree.SetElementText(L"ä", c.Text);
    tree.SetAttribute(L"ä", L"ö", c.Text);
    const std::string bytes(c.Bytes);
    // A tree that was never loaded gets BRENVIK as its root when the first element is set.
    CHECK(Saved(tree) == kDeclaration + "\r\n<BRENVIK>\r\n<ä ö=\"" + bytes + "\">" + bytes + "</ä>\r\n</BRENVIK>");

    // The line end before a child is no part of the text.
    tree.SetElementText(L"ä\\Child", L"");
    const std::string saved = Saved(tree);
    REQUIRE(Load(tree, saved).empty());
    // An empty expectation stands for "same as Text".
    CHECK(tree.GetElementText(L"ä", {}) == (c.AsText.empty() ? c.Text : c.AsText));
    CHECK(tree.GetAttribute(L"ä", L"ö") == (c.AsAttribute.empty() ? c.Text : c.AsAttribute));
    // Where reading changes a value, a second save may differ from the first; where it does not,
    // the bytes must be the same.
    if (c.AsText.empty() && c.AsAttribute.empty()) CHECK(Saved(tree) == saved);
  }
}

TEST_CASE("files written by hand or by older programs") {
  // Blanks alone are no text. Line ends at the edges are dropped, and one inside becomes CR LF.
  // Pieces of text around children, comments, CDATA sections and processing instructions are
  // joined, so "sa", "b", "c" and "e" make "sabe" only because the CDATA part, not the comment,
  // counts as text.
  const struct {
    std::string_view Content;
    std::wstring_view Text;
  } cases[] = {
      {"  ", L""},
      {"\n\nsa\nb\n\n", L"sa\r\nb"},
      {"sa<B/>\r\n  <B/>b", L"sab"},
      {"sa<!-- it's \t -->b<![CDATA[c]]><?pi d?>e", L"sabe"},
      {"s\xED\xA0\xBD\xED\xB8\x80", L"s\U0001F600"},
  };
  for (const auto& c : cases) {
    TBVKConnector tree;
    REQUIRE(Load(tree, "<R>" + std::string(c.Content) + "</R>").empty());
    CHECK(tree.GetElementText(L"", {}) == c.Text);
  }
}

TEST_CASE("a surrogate without its partner, U+FFFE and U+FFFF of an older file read as U+FFFD, and save as it") {
  // ED A0 BD and ED B8 80 are the halves U+D83D and U+DE00, each encoded by itself in three bytes.
  // A high half directly before a low one makes U+1F600; a half left over becomes one U+FFFD. In
  // high, high, low the first is therefore left over and the other two join. Each replacement is
  // three bytes for three.
  const struct {
    std::string_view Bytes;
    std::wstring_view Read;
    std::string_view Saved;
  } cases[] = {
      {"a\xED\xA0\xBDz", L"a\uFFFDz", "a\xEF\xBF\xBDz"},                          // high
      {"a\xED\xB8\x80z", L"a\uFFFDz", "a\xEF\xBF\xBDz"},                          // low
      {"\xED\xB8\x80\xED\xA0\xBD", L"\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // a pair the wrong way round
      {"\xED\xA0\xBD\xED\xA0\xBD\xED\xB8\x80", L"\uFFFD\U0001F600", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
      {"\xED\xA0\xBD\xED\xB8\x80\xED\xB8\x80", L"\U0001F600\uFFFD", "\xF0\x9F\x98\x80\xEF\xBF\xBD"},
      {"\xEF\xBF\xBE\xEF\xBF\xBF", L"\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xEF\xBF\xBF\xF0\x9F\x98\x80\xEF\xBF\xBE", L"\uFFFD\U0001F600\uFFFD",
       "\xEF\xBF\xBD\xF0\x9F\x98\x80\xEF\xBF\xBD"},
      // Their neighbours stay what they are.
      {"\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBC\xEF\xBF\xBD", L"\uD7FF\uE000\uFFFC\uFFFD",
       "\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBC\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.Read);
    const std::string bytes(c.Bytes), saved(c.Saved);
    TBVKConnector tree;
    // The tab behind the sequence and the sibling B show that reading goes on at the right byte
    // after a replacement.
    REQUIRE(Load(tree, "<R>\r\n<A v=\"" + bytes + "\">s" + bytes + "\t</A>\r\n<B>i1</B></R>").empty());
    CHECK(tree.GetElementText(L"A", {}) == L"s" + std::wstring(c.Read) + L"\t");
    CHECK(tree.GetAttribute(L"A", L"v") == c.Read);
    CHECK(tree.GetElementText(L"B", {}) == L"i1");
    CHECK(Saved(tree) == kDeclaration + "\r\n<R>\r\n<A v=\"" + saved + "\">s" + saved + "\t</A>\r\n<B>i1</B>\r\n</R>");
    // What was saved holds only proper UTF-8, and reading it again must give the same characters.
    REQUIRE(Load(tree, Saved(tree)).empty());
    CHECK(tree.GetAttribute(L"A", L"v") == c.Read);
  }
  // Sequences that are cut short are no characters at all.
  TBVKConnector tree;
  // Only complete three-byte halves are tolerated. A sequence cut off by a tag, a quote or another
  // half's missing end is refused like other malformed UTF-8.
  for (const char* bytes : {"<R>\xED\xA0</R>", "<R>\xED\xA0\xBD\xED\xB8</R>", "<R>\xEF\xBF</R>", "<R a='\xED'/>"}) {
    CHECK(Load(tree, bytes).starts_with(L"not well-formed (invalid token) (line 1"));
  }
}

TEST_CASE("an older writer's sequences are read as such only in UTF-8, a tab in an attribute value in any 8-bit file") {
  const std::string bytes = "s\xED\xA0\xBD\xED\xB8\x80\xEF\xBF\xBE\t";
  // In ISO-8859-1 each byte is a character of its own, so ED becomes U+00ED and nothing is joined
  // or replaced. The closing tab survives in the attribute too, where standard XML would make it a
  // blank.
  const std::wstring_view utf8 = L"s\U0001F600\uFFFD\t",
                          latin1 = L"s\u00ED\u00A0\u00BD\u00ED\u00B8\u0080\u00EF\u00BF\u00BE\t";
  // Without a declared encoding UTF-8 applies. The declarations vary in quotes, case, line breaks
  // and blanks around the equals sign, since the encoding must be recognised in each of these
  // forms.
  const struct {
    std::string_view Declaration;
    std::wstring_view Read;
  } cases[] = {
      {"", utf8},
      {"<?xml version='1.0'?>", utf8},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", utf8},
      {"<?xml version = '1.0'\r\n encoding\t=\"utf-8\" standalone='no' ?>", utf8},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", latin1},
      {"<?xml version = '1.0'\r\n encoding\t='iso-8859-1' standalone='yes' ?>", latin1},
  };
  for (const auto& c : cases) {
    CAPTURE(c.Declaration);
    TBVKConnector tree;
    REQUIRE(Load(tree, std::string(c.Declaration) + "<R v='" + bytes + "'>" + bytes + "</R>").empty());
    CHECK(tree.GetElementText(L"", {}) == c.Read);
    CHECK(tree.GetAttribute(L"", L"v") == c.Read);
  }
}

TEST_CASE("a long file is read alike from its start to its end, however its characters fall") {
  // Of lengths that share no factor with the sizes of buffers, so that their ends come to lie at every offset.
  const std::string pieces[] = {"\t", "\xED\xA0\xBD\xED\xB8\x80", "\xED\xA0\xBD", "\xEF\xBF\xBE", "\xC3\xBC", "ab"};
  const std::wstring_view read[] = {L"\t", L"\U0001F600", L"\uFFFD", L"\uFFFD", L"\u00FC", L"ab"};
  // The six pieces have 17 bytes together, so 20,011 of them make 56,696 bytes.
  constexpr int kRepeats = 20'011;
  std::string bytes;
  std::wstring text;
  for (int i = 0; i < kRepeats; ++i) {
    bytes += pieces[i % std::size(pieces)];
    text += read[i % std::size(read)];
  }
  const std::string file = "<R>\n<A v='" + bytes + "'>s" + bytes + "</A>\n<B v=\"" + bytes + "\"/>\n</R>";
  TBVKConnector tree;
  REQUIRE(Load(tree, file).empty());
  // The extra parentheses make the comparison a plain bool, so that a failure does not print the
  // long strings.
  CHECK((tree.GetElementText(L"A", {}) == L"s" + text));
  CHECK((tree.GetAttribute(L"A", L"v") == text));
  CHECK((tree.GetAttribute(L"B", L"v") == text));
  CHECK(Load(tree, "<R>" + Repeated("<A/>\n"s, 100'000) + "</B>") ==
        L"mismatched tag (line 100001, column 3) in a.cfg");
}

// `text` in UTF-16 of either byte order, after a byte-order mark or without one.
std::string Utf16(std::wstring_view text, bool big_endian, bool mark) {
  std::string bytes;
  // The loop takes single 16-bit units and checks nothing, so a lone surrogate gets into the bytes
  // unchanged.
  for (const wchar_t unit : (mark ? L"\uFEFF" : L"") + std::wstring(text)) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

TEST_CASE("a file in UTF-16 reads every character, and each surrogate without its partner as U+FFFD") {
  // After these many units the parser's store of an attribute value is full, but for one unit.
  const int kUnitsBefore[] = {8191, 16383, 32767, 65535};
  // The literal is split because the a would otherwise be read as another hexadecimal digit of the
  // escape before it.
  std::wstring file =
      L"<R>\r\n<B v=\"\xD800"
      L"a\xDC00\tb\">s\xDC00\xD83D</B>";
  for (const int units : kUnitsBefore) {
    // The emoji takes two units, so its first half fills the last free place and its second half
    // has to go into the next piece. The pair must still be read as one character.
    const std::wstring value = std::wstring(units, L'a') + L"\U0001F600";
    file += Concat({L"\r\n<A", IntToStr(units), L" v=\"", value, L"\">s", value, L"</A", IntToStr(units), L">"});
  }
  file += L"\r\n</R>";
  for (const bool big_endian : {false, true}) {
    for (const bool mark : {false, true}) {
      CAPTURE(big_endian);
      CAPTURE(mark);
      TBVKConnector tree;
      REQUIRE(Load(tree, Utf16(file, big_endian, mark)).empty());
      // A tab in an attribute value is a blank here, as in standard XML.
      CHECK(tree.GetAttribute(L"B", L"v") == L"\uFFFDa\uFFFD b");
      // A low half before a high one makes no pair, so both are replaced.
      CHECK(tree.GetElementText(L"B", {}) == L"s\uFFFD\uFFFD");
      for (const int units : kUnitsBefore) {
        const std::wstring value = std::wstring(units, L'a') + L"\U0001F600";
        CHECK((tree.GetAttribute(L"A" + IntToStr(units), L"v") == value));
        CHECK((tree.GetElementText(L"A" + IntToStr(units), {}) == L"s" + value));
      }
    }
  }
  TBVKConnector tree;
  // U+FFFE is tolerated only in the UTF-8 of older files. In UTF-16 it is refused.
  CHECK(Load(tree, Utf16(L"<R>\uFFFE</R>", false, true)).starts_with(L"not well-formed (invalid token) (line 1"));
}

TEST_CASE("a file in UTF-16 reads as the same file in UTF-8") {
  TBVKConnector written;
  // Texts with line ends, blanks at the edges, characters beyond ASCII and characters that need
  // escaping, each used as a text, as an attribute value and as a child's text.
  const std::wstring_view texts[] = {L"\rx\r", L"a\rb\r", L"a\nb\r", L"a\r\nb", L" \u00FC\u20AC\u00D8 ", L"\"&'< >"};
  for (int i = 0; i < std::ssize(texts); ++i) {
    const std::wstring key = L"K" + IntToStr(i);
    written.SetElementText(key, texts[i]);
    written.SetAttribute(key, L"v", texts[i]);
    // The writer puts a line end before the first child, which is no part of the text.
    written.SetElementText(key + L"\\Child", texts[i]);
  }
  const std::string utf8 = Saved(written);
  TBVKConnector from_utf8;
  REQUIRE(Load(from_utf8, utf8).empty());
  std::wstring text = Utf8ToWide(utf8);
  // The declaration has to change along with the bytes, because a UTF-16 file that declares UTF-8
  // is refused. The replacement stops before "?>", which stays.
  text.replace(0, text.find(L"?>"), L"<?xml version=\"1.0\" encoding=\"UTF-16\"");
  for (const bool big_endian : {false, true}) {
    for (const bool mark : {false, true}) {
      CAPTURE(big_endian);
      CAPTURE(mark);
      TBVKConnector tree;
      REQUIRE(Load(tree, Utf16(text, big_endian, mark)).empty());
      // The measure is the tree read from UTF-8, not the one first written: reading turns a lone
      // line feed in a text into CR LF in both encodings.
      CHECK(Saved(tree) == Saved(from_utf8));
    }
  }
}

TEST_CASE("bytes in UTF-16 are handed to the parser in UTF-8, in pieces that keep to the room given") {
  const std::string utf16 = Utf16(L"<R>\U0001F600\xD800\u00E9\u20AC\xDC00</R>", true, true);
  // The byte-order mark is handed on as EF BB BF, and each half without a partner already arrives
  // as U+FFFD.
  const std::string_view utf8 = "\xEF\xBB\xBF<R>\xF0\x9F\x98\x80\xEF\xBF\xBD\xC3\xA9\xE2\x82\xAC\xEF\xBF\xBD</R>";
  constexpr char kUntouched = '#';
  // Stepping the room by one byte over the length of the longest character moves the ends of the
  // pieces through each position within a character.
  for (std::size_t room = StandardXmlReader::kMinRoom; room < StandardXmlReader::kMinRoom + kMaxUtf8Length; ++room) {
    CAPTURE(room);
    StandardXmlReader reader(utf16);
    // The bytes handed on are no longer UTF-16, so the parser is told the encoding they now have.
    CHECK(std::wstring_view(TextAt(reader.HandedOnEncoding())) == L"UTF-8");
    std::string read;
    while (!reader.AtEnd()) {
      // The second half of the buffer lies beyond the room offered. If one of its marks has
      // changed, the reader wrote too far.
      std::string buffer(2 * room, kUntouched);
      const std::size_t length = reader.Read({buffer.data(), room});
      // A piece of no length before the end would keep this loop running for ever.
      REQUIRE(length > 0);
      CHECK(buffer.find_first_not_of(kUntouched, room) == buffer.npos);
      read += buffer.substr(0, length);
    }
    CHECK(read == utf8);
  }
}

TEST_CASE("a file in UTF-16 that declares an encoding other than UTF-16 in its byte order is refused") {
  // Plain UTF-16, or no encoding at all, fits either byte order, while the LE and BE names fit
  // only their own. The last declaration names the right encoding and is refused for its
  // standalone value.
  const struct {
    std::wstring_view Declaration;
    bool LittleEndian, BigEndian;  // whether it is read in that byte order
  } cases[] = {
      {L"<?xml version='1.0'?>", true, true},
      {L"<?xml version='1.0' encoding='UTF-16'?>", true, true},
      {L"<?xml version = \"1.0\"\r\n encoding = \"utf-16\" standalone='yes' ?>", true, true},
      {L"<?xml version='1.0' encoding='utf-16le'?>", true, false},
      {L"<?xml version='1.0' encoding='UTF-16BE'?>", false, true},
      {L"<?xml version='1.0' encoding='UTF-8'?>", false, false},
      {L"<?xml version='1.0' encoding='ISO-8859-1'?>", false, false},
      {L"<?xml version='1.0' encoding='UTF-16' standalone='maybe'?>", false, false},
  };
  for (const auto& c : cases) {
    for (const bool big_endian : {false, true}) {
      CAPTURE(c.Declaration);
      CAPTURE(big_endian);
      TBVKConnector tree;
      const std::wstring message = Load(tree, Utf16(std::wstring(c.Declaration) + L"<R>s\xDC00</R>", big_endian, true));
      CHECK(message.empty() == (big_endian ? c.BigEndian : c.LittleEndian));
      // The lone low half shows that an accepted file also goes through the replacement of
      // surrogates.
      if (message.empty()) CHECK(tree.GetElementText(L"", {}) == L"s\uFFFD");
    }
  }
}

TEST_CASE("a file that cannot be parsed leaves the tree alone and says where") {
  TBVKConnector tree;
  tree.SetElementText(L"A", L"kept");
  // The column is that of the name in the wrong end tag: in "<B>x</C>" the C is the seventh
  // character.
  CHECK(Load(tree, "<R>\n<B>x</C></R>") == L"mismatched tag (line 2, column 7) in a.cfg");
  // An empty file, a missing end tag, an entity nobody declared, and a byte that is a letter in
  // ISO-8859-1 but malformed as UTF-8.
  for (const char* bytes : {"", "<R>", "<R>&unknown;</R>", "<R>\xFC</R>"}) CHECK_FALSE(Load(tree, bytes).empty());
  // None of the failed loads may have replaced the content or left part of theirs in it.
  CHECK(tree.GetElementText(L"A", {}) == L"kept");
}

TEST_CASE("a document type adds nothing to the tree") {
  const TempFolder folder;
  // The file really exists, so if the external entity were followed, its content would show up in
  // the saved text.
  WriteBytes(folder / L"secret", "secret");
  const std::string path = WideToAnsi(folder / L"secret");
  TBVKConnector tree;
  // Both references vanish and the default attribute is not added. Even the undeclared "other"
  // passes here, because a document type that points to an external part may have declared it;
  // without a document type such a reference is refused.
  REQUIRE(Load(tree, "<!DOCTYPE R SYSTEM '" + path + "' [<!ENTITY e SYSTEM '" + path +
                         "'><!ATTLIST R a CDATA 'default'>]><R b='1'>s&e;&other;x</R>")
              .empty());
  CHECK(Saved(tree) == kDeclaration + "\r\n<R b=\"1\">sx</R>");
  // An entity declared in the file itself is left out whole, both its element and its text.
  REQUIRE(Load(tree, "<!DOCTYPE R [<!ENTITY e '<A/>text'>]><R>s&e;x</R>").empty());
  CHECK(Saved(tree) == kDeclaration + "\r\n<R>sx</R>");
  // Inside an attribute value entities do get replaced, so there is a limit on them: one that
  // refers to others and one of 10,000 characters are both refused.
  for (const std::string& growing : {"&a;&a;"s, std::string(10'000, 'b')}) {
    CHECK(
        Load(tree, "<!DOCTYPE R [<!ENTITY a 'aa'><!ENTITY b '" + growing + "'>]><R c='&b;'/>").starts_with(L"entity"));
  }
}

TEST_CASE("reading and creating stop at the same depth") {
  TBVKConnector tree;
  // The path ends in a backslash, which adds no level. Appending one more A goes exactly one level
  // too deep.
  const std::wstring deepest = Repeated(L"A\\"s, kMaxElementDepth);
  tree.SetElementText(deepest, L"x");
  CHECK_THROWS(tree.SetElementText(deepest + L"A", L"x"));
  CHECK_THROWS(tree.SetChildNames(deepest, {L"A"}));
  // What could be created must also load again, so the limit for reading may not be the lower one.
  REQUIRE(Load(tree, Saved(tree)).empty());
  CHECK(tree.GetElementText(deepest, {}) == L"x");
  // So many levels must end in a message and not in an exhausted stack.
  CHECK(Load(tree, Repeated("<A>"s, 500'000) + Repeated("</A>"s, 500'000)).starts_with(L"elements are nested"));
}

TEST_CASE("a name that XML does not allow is refused before anything changes") {
  TBVKConnector tree;
  // Digits, hyphen, dot and colon are allowed behind the first character, and letters of other
  // scripts anywhere.
  tree.SetElementText(L"Old\\a-1.b:_\\\u65E5\u672C", L"x");
  const std::string before = Saved(tree);
  for (const std::wstring name : {L"1A", L"-", L"A B", L"A ", L"A<", L"A b='c'", L"\u20AC", L"ä\xD800", L"ä/><b"}) {
    CAPTURE(name);
    // New does not exist yet. It must not be left behind, empty, when the name below it is
    // refused.
    CHECK_THROWS(tree.SetElementText(L"New\\" + name, L"x"));
    CHECK_THROWS(tree.SetAttribute(L"New", name, L"x"));
    // Fine would be acceptable, but the whole list is checked before the first child is touched.
    CHECK_THROWS(tree.SetChildNames(L"Old", {L"Fine", name}));
  }
  // The empty name is tried only here, since in a path an empty last part is accepted.
  CHECK_THROWS(tree.SetAttribute(L"New", L"", L"x"));
  CHECK(Saved(tree) == before);
}

TEST_CASE("among many siblings a path reaches the first of its name, whatever comes and goes") {
  std::string bytes = "<R><Twin>first</Twin>";
  for (int i = 0; i < 40; ++i) bytes += "<K" + std::to_string(i) + "/>";
  TBVKConnector tree;
  REQUIRE(Load(tree, bytes + "<Twin>second</Twin></R>").empty());
  CHECK(tree.GetElementText(L"Twin", {}) == L"first");
  // Only the first of the name is removed, and the path then leads to the second.
  tree.DeleteElement(L"Twin");
  CHECK(tree.GetElementText(L"Twin", {}) == L"second");
  tree.DeleteElement(L"K7");
  CHECK_FALSE(tree.ElementExists(L"K7"));
  CHECK(tree.SetElementText(L"K7", L"again"));
  // The result tells whether anything changed: the same text a second time gives false.
  CHECK_FALSE(tree.SetElementText(L"K7", L"again"));
  // After both deletions 39 K elements and one Twin remain, at 0 to 39. The new K7 goes to the
  // end, at 40, and not back to its old place.
  CHECK(tree.FindElement(L"")->Child(40).Text == L"again");
}

TEST_CASE("siblings that come and go keep their order, and a path reaches the first of its name") {
  // Three names shared by many siblings, and names of one sibling each.
  std::vector<std::wstring> names = {L"A", L"B", L"C"};
  for (int i = 0; i < 30; ++i) names.push_back(L"U" + IntToStr(i));
  // A fixed seed gives the same run each time, so a failing step can be reached again.
  std::mt19937 random(24);
  // Three picks in four fall on the shared names, so a deletion often has further siblings of that
  // name to uncover.
  const auto any_name = [&] { return names[random() % 4 < 3 ? random() % 3 : 3 + random() % 30]; };

  // What the tree must hold: the root's children in order, each a tag and a text.
  std::vector<std::pair<std::wstring, std::wstring>> model;
  std::string bytes = "<R>";
  for (int i = 0; i < 200; ++i) {
    const std::wstring& name = any_name();
    model.emplace_back(name, L"v" + IntToStr(i));
    bytes += WideToUtf8(L"<" + name + L">" + model.back().second + L"</" + name + L">");
  }
  TBVKConnector tree;
  REQUIRE(Load(tree, bytes + "</R>").empty());

  const auto first_of = [&](const std::wstring& name) {
    return std::ranges::find(model, name, &std::pair<std::wstring, std::wstring>::first);
  };
  for (int step = 0; step < 1'500; ++step) {
    CAPTURE(step);
    const std::wstring& name = any_name();
    const auto first = first_of(name);
    // Two steps in three delete, so the 200 children dwindle and the tree gets down to few or
    // none. Deleting a name that is absent must change nothing.
    if (random() % 3 > 0) {
      tree.DeleteElement(name);
      if (first != model.end()) model.erase(first);
    } else {
      const std::wstring text = L"w" + IntToStr(step);
      tree.SetElementText(name, text);
      // The rule the tree must follow: a known name changes its first sibling in place, an unknown
      // one goes to the end.
      if (first == model.end())
        model.emplace_back(name, text);
      else
        first->second = text;
    }
    REQUIRE(tree.FindElement(L"")->ChildCount() == std::ssize(model));
    // All names are looked up after each step, also those the step did not touch and those that
    // are absent.
    for (const std::wstring& each : names) {
      const auto expected = first_of(each);
      CHECK(tree.GetElementText(each, L"none") ==
            (expected == model.end() ? L"none" : std::wstring_view(expected->second)));
    }
    // Handing out the children closes the gaps that removed ones left.
    if (step % 50 == 0 && !model.empty()) {
      // As this closes the gaps, it happens only at every 50th step; in between, the lookups have
      // to work with the gaps in place.
      const std::size_t at = random() % model.size();
      CHECK(std::wstring_view(tree.FindElement(L"")->Child(static_cast<int>(at)).Text) == model[at].second);
    }
  }
  std::string expected = kDeclaration + "\r\n<R>";
  for (const auto& [tag, text] : model) expected += WideToUtf8(L"\r\n<" + tag + L">" + text + L"</" + tag + L">");
  // A root without children has its end tag on the same line.
  CHECK(Saved(tree) == expected + (model.empty() ? "" : "\r\n") + "</R>");
}

TEST_CASE("an edit repeated on a loaded file holds no more memory than one round of it") {
  const std::string bytes =
      kDeclaration + "\r\n<BRENVIK>\r\n<K0 Attr=\"initial-value-0\">sText of key 0</K0>\r\n</BRENVIK>";
  // Longer than a value that shares a block of the tree's memory with others.
  const std::wstring very_long(20'000, L'x');
  // Each edit can be repeated on its own result, and from the second round on it ends where the
  // first one did. Memory that grows with the rounds is therefore memory that was not given back
  // or used again.
  const struct {
    std::string What;
    std::function<void(TBVKConnector&)> Edit;
  } edits[] = {
      {"an attribute removed and set again",
       [](TBVKConnector& tree) {
         tree.DeleteAttribute(L"K0", L"Attr");
         tree.SetAttribute(L"K0", L"Attr", L"a value longer than eight");
       }},
      {"a very long attribute removed and set again",
       [&](TBVKConnector& tree) {
         tree.DeleteAttribute(L"K0", L"Attr");
         tree.SetAttribute(L"K0", L"Attr", very_long);
       }},
      {"the root emptied and filled again",
       [](TBVKConnector& tree) {
         tree.DeleteElement(L"");
         tree.SetAttribute(L"", L"Version", L"a value longer than eight");
         tree.SetElementText(L"K0", L"sa text longer than eight");
       }},
      {"a text and an attribute made shorter and longer",
       [&](TBVKConnector& tree) {
         tree.SetElementText(L"K0", very_long);
         tree.SetAttribute(L"K0", L"Attr", very_long);
         // The short values come last, so each round has to find room for the long ones anew.
         tree.SetElementText(L"K0", L"s");
         tree.SetAttribute(L"K0", L"Attr", L"");
       }},
      {"a key deleted and written again",
       [](TBVKConnector& tree) {
         tree.DeleteElement(L"K0");
         tree.SetElementText(L"K0\\Sub", L"sa text longer than eight");
       }},
      {"child names set and taken away",
       [](TBVKConnector& tree) {
         tree.SetChildNames(L"K0", {L"First", L"Second"});
         tree.SetChildNames(L"K0", {});
       }},
  };
  for (const auto& [what, edit] : edits) {
    CAPTURE(what);
    // A fresh tree for each edit, so that what one leaves behind is not counted against the next.
    TBVKConnector tree;
    REQUIRE(Load(tree, bytes).empty());
    CheckHeapHeld([&] { edit(tree); }, 2'000);
  }
}

TEST_CASE("list values") {
  // Each item gets an s in front and a bar separates them. A bar or a hash inside an item becomes
  // a hash and four hexadecimal digits, or it would be taken for a separator or an escape.
  CHECK(EncodeList({L"a|b", L"", L"#"}) == L"sa#007Cb|s|s#0023");
  // The first character of an item is dropped, whatever letter it is. An escape needs exactly four
  // hexadecimal digits, in either case: "#007c" gives a bar, while "#12", "#-123", "#00G0" and a
  // hash at the end stay as they are.
  CHECK(DecodeList(L"xa#007cb||s#12|s#-123#00G0#|") == TWideStringList{L"a|b", L"", L"#12", L"#-123#00G0#"});
  // A bar ends an item, so nothing follows from a last bar: "sa|" is one item and "sa||" two. An
  // empty value is a list without items, while "s" is a list with one empty item.
  const std::pair<std::wstring_view, TWideStringList> kSplits[] = {
      {L"", {}},
      {L"s", {L""}},
      {L"|", {L""}},
      {L"||", {L"", L""}},
      {L"|sa", {L"", L"a"}},
      {L"sa||", {L"a", L""}},
      {L"s|s", {L"", L""}},
      {L"sa|", {L"a"}},
  };
  for (const auto& [value, items] : kSplits) {
    CAPTURE(value);
    CHECK(DecodeList(value) == items);
  }
  // An unknown type letter is reported by the false, but what follows it is still handed out as a
  // string.
  CHECK(DecodeValue(L"x1") == RawData{false, ValueType::String, L"1"});
}

TEST_CASE("a damaged file is refused, or is read and can be saved and read again") {
  // Holds something of each kind the reader treats specially: document type, entities, a tab in an
  // attribute, an old surrogate pair, a comment, a list, a CDATA section and names beyond ASCII.
  const std::string sample =
      kDeclaration +
      "\r\n<!DOCTYPE R [<!ENTITY e SYSTEM 'e'><!ENTITY i 'i'>]><R V=\"1.1\">\r\n<Ü a='x\ty&i;' b=\"&lt;&#x0A;\">"
      "s\xED\xA0\xBD\xED\xB8\x80&amp;&e;\r\n<!-- c --><L>lsa#007C|sb</L><![CDATA[d]]><L/></Ü>\r\n</R>";
  FeedDamaged(sample, [](std::string_view bytes) {
    TBVKConnector tree;
    // A refusal is passed on as an exception; the checks below are only for files that were read.
    if (const std::wstring message = Load(tree, bytes); !message.empty()) throw Exception(message);
    // The damage may have hit the list as well, and decoding has to cope with whatever text is
    // left.
    DecodeList(tree.GetElementText(L"Ü\\L", {}));
    // Whatever was accepted must be saved in a form that the reader accepts again.
    CHECK(Load(tree, Saved(tree)).empty());
  });
}

}  // namespace
}  // namespace bv::test
