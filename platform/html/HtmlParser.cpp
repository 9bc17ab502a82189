/*
 * Turns a text into runs of one style each. Tags change a stack of open elements whose top holds
 * the current style; text is appended in that style, to the last run if it matches. Blanks in HTML
 * and the ends of paragraphs are only noted at first, and written when content follows, so none
 * are left at the end of the text. Unknown or broken mark-up goes down the same path as ordinary
 * text. PlainTextOf works on the finished runs.
 */
#include "platform/html/HtmlParser.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/html/HtmlEntities.h"
#include "platform/html/HtmlTag.h"

namespace bv {
namespace {

constexpr wchar_t kImagePlaceholder = L'\uFFFC';
constexpr int kMaxImageSide = 0x7FFF;
// Elements that lie deeper have no effect.
constexpr std::size_t kMaxDepth = 100;

// "#RRGGBB", a name such as "red", or what ColorToString writes.
std::optional<TColor> ParseColor(std::wstring_view text) {
  constexpr std::size_t kDigits = 6;
  if (text.starts_with(L'#')) {
    const std::optional<int> rgb = TryStrToInt(Concat({L"$", text.substr(1)}));
    if (!rgb || text.size() != kDigits + 1) return std::nullopt;
    // The Windows macros expect red in the lowest byte, but here it is in the highest, so red and
    // blue change places: "#FF8000" is read as red 0xFF, green 0x80, blue 0.
    return RgbColor(GetBValue(*rgb), GetGValue(*rgb), GetRValue(*rgb));
  }
  const std::optional<TColor> named = TryStringToColor(Concat({L"cl", text}));
  return named ? named : TryStringToColor(text);
}

// A step of the scale, or with a sign the distance from the normal one.
std::optional<int> ParseFontSize(std::wstring_view text) {
  const std::optional<int> number = TryStrToInt(text);
  if (!number) return std::nullopt;
  const int base = text.starts_with(L'+') || text.starts_with(L'-') ? kNormalHtmlFontSize : 0;
  // "+2" gives 2 + 3 = 5, "-5" is limited to -2 and gives 1, and "9" gives 7. Limiting before the
  // addition keeps large numbers from overflowing.
  return std::clamp(*number, 1 - base, kLargestHtmlFontSize - base) + base;
}

HtmlAlignment ParseAlignment(std::wstring_view text) {
  if (SameText(text, L"center")) return HtmlAlignment::Center;
  return SameText(text, L"right") ? HtmlAlignment::Right : HtmlAlignment::Left;
}

std::optional<int> ParseImageSide(std::wstring_view text) {
  const std::optional<int> pixels = TryStrToInt(text);
  // An empty optional fails the first comparison. A side out of range counts as not given; it is
  // not cut to the limit.
  return pixels >= 0 && pixels <= kMaxImageSide ? pixels : std::nullopt;
}

// The style inside the element that `tag` opens.
HtmlStyle StyleInside(const HtmlTag& tag, HtmlStyle style) {
  switch (tag.Element) {
    case HtmlElement::Bold: style.FontStyle.Set(fsBold); break;
    case HtmlElement::Italic: style.FontStyle.Set(fsItalic); break;
    case HtmlElement::Underline: style.FontStyle.Set(fsUnderline); break;
    // A paragraph without a usable "align" is left-aligned, whatever surrounds it.
    case HtmlElement::Paragraph: style.Alignment = ParseAlignment(tag.Attribute(L"align")); break;
    case HtmlElement::Font:
      // Attributes that are missing or cannot be read leave the surrounding style in force.
      if (const std::optional<TColor> color = ParseColor(tag.Attribute(L"color"))) style.Color = color;
      style.FontSize = ParseFontSize(tag.Attribute(L"size")).value_or(style.FontSize);
      if (const std::wstring faces = tag.Attribute(L"face"); !faces.empty()) {
        style.FontName = faces.substr(0, faces.find(L','));
      }
      break;
    case HtmlElement::Anchor:
      // Such an anchor changes nothing, but is still put on the stack, so its closing tag finds
      // it.
      if (!tag.HasAttribute(L"href")) break;
      style.Link = tag.Attribute(L"href");
      style.Color = clHotLight;
      style.FontStyle.Set(fsUnderline);
      break;
    default: break;
  }
  return style;
}

class Parser {
 public:
  explicit Parser(TextFormat format) : format_(format) {}

  std::vector<HtmlRun> Parse(std::wstring_view text) && {
    if (format_ == TextFormat::Plain) {
      AddText(text);
    } else {
      AddMarkUp(text);
    }
    return std::move(runs_);
  }

 private:
  struct OpenElement {
    HtmlElement Element;
    HtmlStyle Style;
  };

  const HtmlStyle& Style() const { return open_.back().Style; }

  void AddMarkUp(std::wstring_view text) {
    // The length of an end of the text known to hold no "-->": a comment that begins in it does not end either, so
    // that however many comments do not end, the text is searched for their ends once.
    std::size_t without_comment_end = 0;
    for (std::size_t at = 0; (at = text.find(L'<', at)) != text.npos;) {
      const std::wstring_view rest = text.substr(at);
      const bool comment = rest.starts_with(kHtmlCommentStart);
      const std::optional<HtmlTag> tag =
          comment && rest.size() <= without_comment_end ? std::nullopt : ReadHtmlTag(rest);
      if (!tag) {
        if (comment) without_comment_end = rest.size();
        // The "<" stays in the text, and the search goes on behind it.
        ++at;
        continue;
      }
      // References are decoded only after the tags have been cut out, so "&lt;b&gt;" shows as
      // "<b>" and opens nothing.
      AddText(DecodeHtmlEntities(text.substr(0, at)));
      AddTag(*tag);
      text.remove_prefix(std::exchange(at, 0) + tag->Length);
    }
    AddText(DecodeHtmlEntities(text));
  }

  void AddText(std::wstring_view text) {
    wchar_t previous = L'\0';
    for (const wchar_t unit : text) {
      // The no-break space lies above the blank, so it counts as content and is not collapsed.
      if (unit > L' ') {
        BeginContent();
        Append(unit, Style());
      } else if (format_ == TextFormat::Html) {
        // Blanks at the start of a line are dropped. Of several in a row the first counts, and it
        // keeps the style it had there.
        if (line_has_content_ && !pending_blank_) pending_blank_ = Style();
      } else if (unit == L'\r' || unit == L'\n') {
        if (unit == L'\r' || previous != L'\r') EndLine();
      } else {
        BeginContent();
        Append(L' ', Style());
      }
      previous = unit;
    }
  }

  void AddTag(const HtmlTag& tag) {
    switch (tag.Element) {
      case HtmlElement::Skipped: return;
      case HtmlElement::Break:
        // The break that a paragraph still owes comes first, then the tag's own, which leaves an
        // empty line between.
        if (pending_break_) EndLine();
        return EndLine();
      case HtmlElement::Image: return tag.Closes ? void() : AddImage(tag);
      case HtmlElement::Paragraph:
        // A paragraph also ends where the next one begins.
        Close(tag.Element);
        // Between "</p>" and "<p>" the line still has its content, so both ask for the same single
        // break. Empty paragraphs add no line.
        pending_break_ = line_has_content_;
        break;
      default:
        if (tag.Closes) Close(tag.Element);
    }
    if (!tag.Closes && open_.size() <= kMaxDepth) open_.push_back({tag.Element, StyleInside(tag, Style())});
  }

  // The elements that are still open inside it end with it.
  void Close(HtmlElement element) {
    const auto innermost = std::ranges::find(open_.rbegin(), open_.rend(), element, &OpenElement::Element);
    // In "<b><i>x</b>y</i>" closing the b also removes the i, so "y" is plain and the later "</i>"
    // finds nothing. The bottom entry is never removed, since AddTag returns early for its
    // element; Style() relies on that.
    if (innermost != open_.rend()) open_.erase(std::prev(innermost.base()), open_.end());
  }

  void AddImage(const HtmlTag& tag) {
    BeginContent();
    runs_.push_back({{kImagePlaceholder},
                     Style(),
                     HtmlImage{tag.Attribute(L"src"), ParseImageSide(tag.Attribute(L"width")),
                               ParseImageSide(tag.Attribute(L"height"))}});
  }

  // Blanks and the ends of paragraphs count only when something follows them.
  void BeginContent() {
    // The break must come before the blank: EndLine drops a waiting blank, which would otherwise
    // begin the new line.
    if (pending_break_) EndLine();
    if (pending_blank_) Append(L' ', *pending_blank_);
    pending_blank_.reset();
    line_has_content_ = true;
  }

  void EndLine() {
    pending_break_ = false;
    // An empty line has only this unit, whose style gives it its height and alignment.
    Append(L'\n', Style());
    pending_blank_.reset();
    line_has_content_ = false;
  }

  void Append(wchar_t unit, const HtmlStyle& style) {
    // A picture's run is never extended, so it holds exactly its placeholder.
    if (runs_.empty() || runs_.back().Image || runs_.back().Style != style) runs_.push_back({.Style = style});
    runs_.back().Text += unit;
  }

  TextFormat format_;
  std::vector<HtmlRun> runs_;
  std::vector<OpenElement> open_{{HtmlElement::Skipped}};  // the first stands for the whole text
  std::optional<HtmlStyle> pending_blank_;
  bool pending_break_ = false;
  bool line_has_content_ = false;
};

}  // namespace

std::vector<HtmlRun> ParseHtml(std::wstring_view text, TextFormat format) { return Parser(format).Parse(text); }

std::wstring PlainTextOf(const std::vector<HtmlRun>& runs) {
  std::wstring text;
  for (const HtmlRun& run : runs) {
    if (run.Image) continue;
    for (const wchar_t unit : run.Text) {
      // Adds the CR before the line feed, which the next line appends.
      if (unit == L'\n') text += L'\r';
      text += unit == kNoBreakSpace ? L' ' : unit;
    }
  }
  return text;
}

}  // namespace bv
