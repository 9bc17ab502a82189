#include "config/files/BVKParser.h"

#include <expat.h>

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "config/files/BVKDialect.h"
#include "foundation/UnicodeHelper.h"
#include "platform/core/Callback.h"
#include "platform/core/Handle.h"
#include "platform/core/Numbers.h"

namespace bv {
namespace {

using UniqueParser = Unique<XML_Parser, XML_ParserFree>;

constexpr std::size_t kMaxEntityLength = 256;
constexpr int kPieceLength = 1 << 16;
// A line end in the bytes takes at most these many units, CR LF; a reference to a line feed takes more.
constexpr int kMaxLineEndLength = 2;
constexpr std::size_t kNoLayout = std::wstring::npos;

void NormalizeLineEnds(std::pmr::wstring& text) {
  if (std::ranges::find(text, L'\n') == text.end()) return;
  while (text.ends_with(L'\n') && !text.ends_with(kLineBreak)) text.pop_back();
  text.erase(0, text.find_first_not_of(L'\n'));
  if (text.find(L'\n') != text.npos) {
    std::erase(text, L'\r');
    text = WideReplaceStr(text, L"\n", kLineBreak, {rfReplaceAll});
  }
}

class TreeBuilder : NonCopyable {
 public:
  explicit TreeBuilder(std::pmr::memory_resource& memory) : memory_(memory), parser_(XML_ParserCreate(nullptr)) {
    if (!parser_) throw std::bad_alloc();
    XML_Parser parser = parser_.Get();
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, Handler<&TreeBuilder::OnStartElement>, Handler<&TreeBuilder::OnEndElement>);
    XML_SetCharacterDataHandler(parser, Handler<&TreeBuilder::OnPCDATA>);
    XML_SetCdataSectionHandler(parser, Handler<&TreeBuilder::OnStartCdata>, Handler<&TreeBuilder::OnEndCdata>);
    // Even a null one keeps the parser from expanding entities in a text.
    XML_SetDefaultHandler(parser, nullptr);
    XML_SetEntityDeclHandler(parser, Handler<&TreeBuilder::OnEntityDeclaration>);
  }

  ParsedBVK Build(std::string_view bytes) && {
    // In pieces, so that the parser's buffer stays small beside the file.
    StandardXmlReader reader(bytes);
    max_line_end_bytes_ = kMaxLineEndLength * static_cast<int>(reader.UnitLength());
    if (const wchar_t* encoding = reader.HandedOnEncoding()) XML_SetEncoding(parser_.Get(), encoding);
    XML_Status status = XML_STATUS_OK;
    do {
      void* const room = XML_GetBuffer(parser_.Get(), kPieceLength);
      if (!room) {
        status = XML_STATUS_ERROR;
        break;
      }
      const std::size_t length = reader.Read({static_cast<char*>(room), kPieceLength});
      status = XML_ParseBuffer(parser_.Get(), static_cast<int>(length), reader.AtEnd());
    } while (status == XML_STATUS_OK && !reader.AtEnd());
    relay_.Rethrow();
    if (status == XML_STATUS_OK) return {.Root = std::move(root_)};
    if (error_.empty()) error_ = Located(TextAt(XML_ErrorString(XML_GetErrorCode(parser_.Get()))));
    return {.Error = std::move(error_)};
  }

 private:
  // The parser's callback for a member. A stopped parser may still deliver an event or two.
  template <auto Member, class... Args>
  static void XMLCALL Handler(void* user_data, Args... args) {
    auto& self = *static_cast<TreeBuilder*>(user_data);
    if (!self.error_.empty()) return;
    if (!self.relay_.Run([&] { (self.*Member)(args...); })) XML_StopParser(self.parser_.Get(), XML_FALSE);
  }

  void OnStartElement(const XML_Char* tag, const XML_Char** attributes) {
    if (depth_++ > kMaxElementDepth) return Refuse(L"elements are nested too deeply");
    const bool after_line_end = EndRun();
    if (current_ && current_->ChildCount() == 0 && after_line_end) layout_.back() = current_->Text.size() - 1;
    layout_.push_back(kNoLayout);
    TBVKNodeElementPtr element = TBVKNodeElement::Create(tag, &memory_);
    if (current_) {
      current_ = &current_->AddChild(std::move(element));
    } else {
      root_ = std::move(element);
      current_ = root_.get();
    }
    // Without the defaults that a document type would add.
    if (const int count = *attributes ? XML_GetSpecifiedAttributeCount(parser_.Get()) / 2 : 0) {
      current_->ReserveAttributes(count);
      for (const XML_Char* const* attribute = attributes; attribute != attributes + 2 * count; attribute += 2) {
        current_->AppendAttribute(attribute[0], attribute[1]);
      }
    }
  }

  void OnEndElement(const XML_Char*) {
    EndRun();
    std::pmr::wstring& text = current_->Text;
    if (layout_.back() != kNoLayout && layout_.back() == text.size() - 1) text.pop_back();
    layout_.pop_back();
    NormalizeLineEnds(text);
    current_ = current_->Parent();
    --depth_;
  }

  // The parser cuts a run of character data at every line end and reference. Only as a whole can it be told to be
  // white space, which is dropped.
  void OnPCDATA(const XML_Char* data, int length) {
    if (in_cdata_) return;
    const std::wstring_view piece(data, static_cast<std::size_t>(length));
    run_ += piece;
    if (!run_has_text_ && std::ranges::all_of(piece, [](wchar_t unit) { return unit <= L' '; })) return;
    run_has_text_ = true;
    after_line_end_ =
        piece.size() == 1 && piece.front() == L'\n' && XML_GetCurrentByteCount(parser_.Get()) <= max_line_end_bytes_;
  }

  void OnStartCdata() { in_cdata_ = true; }
  void OnEndCdata() { in_cdata_ = false; }

  // In an attribute value the parser expands an entity unasked and without a bound, so none may be able to grow.
  void OnEntityDeclaration(const XML_Char*, int, const XML_Char* value, int length, const XML_Char*, const XML_Char*,
                           const XML_Char*, const XML_Char*) {
    const std::wstring_view text(value, value ? static_cast<std::size_t>(length) : 0);
    if (text.size() > kMaxEntityLength || text.find(L'&') != text.npos) Refuse(L"entity is nested or too long");
  }

  // At a tag: moves the character data since the last tag into the element's text, unless it is white space alone,
  // so that the text grows once for each run. Returns whether the run ended with a line end of the bytes.
  bool EndRun() {
    if (run_has_text_) current_->Text += run_;
    run_.clear();
    run_has_text_ = false;
    return std::exchange(after_line_end_, false);
  }

  void Refuse(std::wstring_view reason) {
    error_ = Located(reason);
    XML_StopParser(parser_.Get(), XML_FALSE);
  }

  std::wstring Located(std::wstring_view message) const {
    return Concat({message, L" (line ", IntToStr(XML_GetCurrentLineNumber(parser_.Get())), L", column ",
                   IntToStr(XML_GetCurrentColumnNumber(parser_.Get()) + 1), L")"});
  }

  std::pmr::memory_resource& memory_;
  UniqueParser parser_;
  ExceptionRelay relay_;
  TBVKNodeElementPtr root_;
  TBVKNodeElement* current_ = nullptr;
  int depth_ = 0;  // the number of open elements
  // The character data since the last tag, and whether it is more than white space.
  std::wstring run_;
  bool run_has_text_ = false;
  // Whether the text ends with a line end of the bytes themselves, not with a reference.
  bool after_line_end_ = false;
  int max_line_end_bytes_ = kMaxLineEndLength;
  // For each open element, where the line end stands in its text that the writer puts before the first child, as
  // layout; kNoLayout when there is none. It is left out when no text follows the children, which the writer never
  // writes.
  std::vector<std::size_t> layout_;
  bool in_cdata_ = false;
  std::wstring error_;
};

constexpr bool IsAsciiNameStart(wchar_t unit) {
  return (unit >= L'A' && unit <= L'Z') || (unit >= L'a' && unit <= L'z') || unit == L'_' || unit == L':';
}

constexpr bool IsAsciiNamePart(wchar_t unit) {
  return IsAsciiNameStart(unit) || (unit >= L'0' && unit <= L'9') || unit == L'-' || unit == L'.';
}

}  // namespace

ParsedBVK ParseBVK(std::string_view bytes, std::pmr::memory_resource& memory) {
  return TreeBuilder(memory).Build(bytes);
}

bool IsXmlName(std::wstring_view name) {
  if (name.empty()) return false;
  if (std::ranges::all_of(name, IsAsciiNamePart)) return IsAsciiNameStart(name.front());
  // Which letters of other scripts count differs between the editions of XML, so the parser itself is asked.
  const ParsedBVK parsed = ParseBVK("<" + WideToUtf8(name) + "/>", *std::pmr::new_delete_resource());
  return parsed.Root && parsed.Root->Tag() == name;
}

}  // namespace bv
