#include "platform/widgets/PageControl.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/core/Exception.h"
#include "platform/core/Property.h"
#include "platform/windowing/Form.h"

namespace bv {
namespace {

constexpr SIZE kPageControlSize{289, 193};
// What a tab's edges take of its rectangle.
constexpr SIZE kTabEdge{3, 2};

// The innermost one that is, or holds, `control`.
const TPageControl* PageControlAround(const TControl* control) {
  for (; control; control = control->Parent()) {
    if (const auto* pages = dynamic_cast<const TPageControl*>(control)) return pages;
  }
  return nullptr;
}

}  // namespace

TTabSheet::TTabSheet() {
  SetVisible(false);
  SetAlign(alClient);
}

void TTabSheet::TextChanged() {
  if (auto* pages = dynamic_cast<TPageControl*>(Parent())) pages->FillTabs();
}

TPageControl::TPageControl() : TControl({}, kPageControlSize) {
  SetTabStop(true);
  hot_track_font_.OnChange = [this] {
    has_own_hot_track_font_ = true;
    Invalidate();
  };
}

void TPageControl::BeforeDestruction() {
  pages_.clear();
  active_page_ = nullptr;
  TControl::BeforeDestruction();
}

int TPageControl::ActivePageIndex() const {
  return active_page_ ? std::ranges::find(pages_, active_page_) - pages_.begin() : -1;
}

void TPageControl::SetActivePageIndex(int index) {
  TTabSheet* page = pages_[CheckIndex(index, pages_.size())];
  Send(TCM_SETCURSEL, index);
  TTabSheet* previous = std::exchange(active_page_, page);
  if (previous == page) return;
  page->SetVisible(true);
  if (!previous) return;
  if (TForm* form = ParentForm(); form && previous->ContainsControl(form->ActiveControl())) {
    TControl* first = page->FindNextControl(nullptr, true, true, false);
    form->SetActiveControl(first ? first : this);
  }
  previous->SetVisible(false);
}

void TPageControl::TurnTo(int index) {
  const bool changes = index != ActivePageIndex();
  SetActivePageIndex(index);
  if (changes) Fire(OnChange, *this);
}

void TPageControl::ChildrenChanged() {
  std::vector<TTabSheet*> pages;
  for (TControl* child : Children()) {
    if (auto* page = dynamic_cast<TTabSheet*>(child)) pages.push_back(page);
  }
  const int previous_index = ActivePageIndex();
  if (AssignIfChanged(pages_, std::move(pages))) {
    if (std::ranges::count(pages_, active_page_) == 0) active_page_ = nullptr;
    FillTabs();
    const int last = static_cast<int>(pages_.size()) - 1;
    if (!active_page_ && last >= 0) SetActivePageIndex(std::clamp(previous_index, 0, last));
    for (TTabSheet* page : pages_) page->SetVisible(page == active_page_);
  }
  TControl::ChildrenChanged();
}

void TPageControl::FillTabs() {
  SetHotTab(-1);
  Send(TCM_DELETEALLITEMS);
  for (std::size_t index = 0; index < pages_.size(); ++index) {
    std::wstring caption = pages_[index]->Caption();
    const TCITEMW tab{.mask = TCIF_TEXT, .pszText = caption.data()};
    Send(TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&tab));
  }
  Send(TCM_SETCURSEL, ActivePageIndex());
  Realign();
}

void TPageControl::ScaleBy(int multiplier, int divisor) {
  if (has_own_hot_track_font_) hot_track_font_.ScaleBy(multiplier, divisor);
  TControl::ScaleBy(multiplier, divisor);
}

const Property* TPageControl::FindProperty(std::string_view name) const {
  static constexpr Property kPublished[] = {Publish<&TPageControl::HotTrackFont>("HotTrackFont")};
  return LookUpProperty(kPublished, name, TControl::FindProperty(name));
}

void TPageControl::CreateParams(WindowParams& params) const {
  TControl::CreateParams(params);
  params.SystemClass = WC_TABCONTROLW;
}

std::optional<LRESULT> TPageControl::Reflected(const Message& message) {
  if (message.Id != WM_NOTIFY || reinterpret_cast<const NMHDR*>(message.LParam)->code != TCN_SELCHANGE) {
    return TControl::Reflected(message);
  }
  if (const int index = Send(TCM_GETCURSEL); index >= 0) TurnTo(index);
  return 0;
}

RECT TPageControl::AlignArea() const {
  RECT area = ClientRect();
  Send(TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  return area;
}

// Windows' control has no say in the font of one tab, short of giving up its visual style. So it paints as usual, and
// the hot tab's text is wiped out with the tab's own background and written again.
void TPageControl::Paint(TCanvas& canvas) {
  const HDC dc = canvas.Handle();
  {
    const SavedDC saved(dc);
    DefaultHandler({WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT});
  }
  RECT tab{};
  if (!Send(TCM_GETITEMRECT, hot_tab_, reinterpret_cast<LPARAM>(&tab))) return;
  // The selected tab stands out above the others.
  const RECT face = Shrunk(Moved(tab, 0, hot_tab_ == ActivePageIndex() ? -1 : 1), kTabEdge.cx, kTabEdge.cy);
  StretchBlt(dc, face.left + 1, face.top, RectWidth(face) - 1, RectHeight(face), dc, face.left, face.top, 1,
             RectHeight(face), SRCCOPY);
  canvas.SetFont(hot_track_font_);
  canvas.DrawString(pages_[hot_tab_]->Caption(), face, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOCLIP);
}

void TPageControl::FontChanged() {
  if (!has_own_hot_track_font_) {
    hot_track_font_ = Font();
    has_own_hot_track_font_ = false;
  }
  Realign();
}

void TPageControl::MouseMove(const MouseEvent& event) {
  TCHITTESTINFO hit{.pt = event.At};
  SetHotTab(HandleAllocated() ? Send(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) : -1);
  TControl::MouseMove(event);
}

void TPageControl::SetHotTab(int index) {
  if (AssignIfChanged(hot_tab_, index)) Invalidate();
}

bool TPageControl::HandleDialogKey(WORD key, TShiftState shift) {
  if (key != VK_TAB || !shift.Has(ShiftKey::Ctrl) || pages_.empty()) return false;
  const TPageControl* with_focus = PageControlAround(ParentForm()->ActiveControl());
  if (with_focus && with_focus != this) return false;
  const int count = static_cast<int>(pages_.size());
  TurnTo((ActivePageIndex() + (shift.Has(ShiftKey::Shift) ? count - 1 : 1)) % count);
  return true;
}

int TPageControl::PageOfMnemonic(wchar_t letter) const {
  const auto found =
      std::ranges::find_if(pages_, [=](const TTabSheet* page) { return IsMnemonic(letter, page->Caption()); });
  return found == pages_.end() ? -1 : found - pages_.begin();
}

}  // namespace bv
