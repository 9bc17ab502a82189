#include "platform/widgets/Memo.h"

#include "platform/core/Text.h"

namespace bv {
namespace {

constexpr SIZE kMemoSize{185, 89};

}  // namespace

TMemo::TMemo() : TCustomEdit(kMemoSize) {}

TWideStringList TMemo::Lines() const {
  const std::wstring text = Text();
  TWideStringList lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(kLineBreak, start), text.size());
    lines.Add(std::wstring_view(text).substr(start, end - start));
    start = end + kLineBreak.size();
  }
  return lines;
}

void TMemo::SetLines(const TWideStringList& lines) {
  std::wstring text;
  for (const std::wstring& line : lines) text.append(line).append(kLineBreak);
  SetText(text);
}

void TMemo::CreateParams(WindowParams& params) const {
  TCustomEdit::CreateParams(params);
  params.Style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL;
}

void TMemo::WindowCreated() {
  TCustomEdit::WindowCreated();
  Send(EM_SETLIMITTEXT, 0);
}

bool TMemo::WantsKey(WORD key) const { return key == VK_RETURN ? !ReadOnly() : TCustomEdit::WantsKey(key); }

void TMemo::KeyDown(WORD& key, TShiftState shift) {
  TCustomEdit::KeyDown(key, shift);
  // Windows' control would take its parent for a dialog and close it.
  if (key == VK_ESCAPE) key = 0;
}

}  // namespace bv
