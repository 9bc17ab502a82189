#include "ui/dialogs/_4Html.h"

#include "foundation/_4string.h"
#include "platform/core/Numbers.h"

namespace bv {
namespace {

constexpr std::wstring_view kOpeningTag = L"<html>";
constexpr std::wstring_view kClosingTag = L"</html>";
constexpr std::wstring_view kNonBreakingSpace = L"&#160;";

bool NeedsEntity(wchar_t unit) {
  constexpr wchar_t kLastAscii = 127;
  return unit > kLastAscii || unit == L'"' || unit == L'&' || unit == L'<' || unit == L'>';
}

// `format` takes the value of an attribute and the body of an HTML text.
std::wstring Enclosed(std::wstring_view text, std::wstring_view format, std::wstring_view value) {
  if (!IsHtmlText(text)) return std::wstring(text);
  return WrapHtml(WideFormatStr(format, {value, StripHtmlTags(text)}), true);
}

}  // namespace

bool IsHtmlText(std::wstring_view text) {
  return text.starts_with(kOpeningTag) && text.find(kClosingTag) != std::wstring_view::npos;
}

std::wstring WrapHtml(std::wstring_view text, bool wrap) {
  return wrap ? Concat({kOpeningTag, text, kClosingTag}) : std::wstring(text);
}

std::wstring StripHtmlTags(std::wstring_view text) {
  if (!IsHtmlText(text)) return std::wstring(text);
  return WideReplaceAll(WideReplaceAll(text, kOpeningTag, {}), kClosingTag, {});
}

std::wstring HtmlEncode(std::wstring_view text, bool non_breaking_spaces, bool line_breaks) {
  const std::wstring_view space = non_breaking_spaces ? kNonBreakingSpace : L" ";
  const std::wstring_view line_break = line_breaks ? L"<br>" : non_breaking_spaces ? kNonBreakingSpace : L"";

  std::wstring html;
  html.reserve(text.size());
  for (; !text.empty(); text.remove_prefix(1)) {
    const wchar_t unit = text.front();
    if (NeedsEntity(unit)) {
      html.append(L"&#").append(IntToStr(unit)).append(L";");
    } else if (unit == L' ') {
      html += space;
    } else if (unit == L'\r') {
      if (text.starts_with(kLineBreak) && text.size() > kLineBreak.size()) html += line_break;
    } else if (unit != L'\n') {
      html += unit;
    }
  }
  return html;
}

std::wstring HtmlAlign(std::wstring_view text, TAlign align) {
  const std::wstring_view word = align == alLeft ? L"left" : align == alRight ? L"right" : L"center";
  return Enclosed(text, LR"(<p align="%s">%s</p>)", word);
}

std::wstring HtmlColor(std::wstring_view text, TColor color) {
  return Enclosed(text, LR"(<font color="%s">%s</font>)", ColorToString(color));
}

}  // namespace bv
