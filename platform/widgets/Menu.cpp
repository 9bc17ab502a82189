#include "platform/widgets/Menu.h"

#include <algorithm>

#include "platform/windowing/Application.h"
#include "platform/windowing/Hints.h"

namespace bv {
namespace {

// The numbers above are those of the window menu.
constexpr UINT kLastCommand = 0xEFFF;

TFont SystemMenuFont() {
  NONCLIENTMETRICSW metrics{.cbSize = sizeof metrics};
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  TFont font(metrics.lfMenuFont);
  font.SetColor(clMenuText);
  return font;
}

}  // namespace

TMenu::TMenu() {
  root_.menu_ = this;
  font_.SetColor(clMenuText);
  font_.OnChange = [this] { LooksChanged(); };
}

void TMenu::SetSystemFont(bool system_font) {
  if (AssignIfChanged(system_font_, system_font)) LooksChanged();
}

void TMenu::SetDrawStyle(MenuDrawStyle style) {
  if (AssignIfChanged(draw_style_, style)) LooksChanged();
}

bool TMenu::DrawsItself() const { return !system_font_ || draw_style_ != MenuDrawStyle::Normal || BarItemSpace() != 0; }

MenuPainter TMenu::PainterFor(const TMenuItem& item) const {
  return {item, system_font_ ? SystemMenuFont() : font_, draw_style_, IsBar() && item.Parent() == &root_};
}

TMenuItem* TMenu::FindBelow(TMenuItem& item, const std::function<bool(const TMenuItem&)>& matches) {
  if (matches(item)) return &item;
  for (TMenuItem* child : item.Items()) {
    if (TMenuItem* found = FindBelow(*child, matches)) return found;
  }
  return nullptr;
}

TMenuItem* TMenu::ItemOfCommand(UINT command) {
  return FindBelow(root_, [=](const TMenuItem& item) { return item.Parent() && item.command_ == command; });
}

TMenuItem* TMenu::ItemOfHandle(HMENU handle) {
  return FindBelow(root_, [=](const TMenuItem& item) { return handle && item.handle_.Get() == handle; });
}

TMenuItem* TMenu::ItemOfData(ULONG_PTR data) {
  return FindBelow(root_, [=](const TMenuItem& item) { return reinterpret_cast<ULONG_PTR>(&item.spoken_) == data; });
}

UINT TMenu::UnusedCommand() {
  do {
    last_command_ = last_command_ % kLastCommand + 1;
  } while (ItemOfCommand(last_command_));
  return last_command_;
}

std::optional<LRESULT> TMenu::HandleMessage(const Message& message) {
  switch (message.Id) {
    case WM_MEASUREITEM: {
      auto& request = *reinterpret_cast<MEASUREITEMSTRUCT*>(message.LParam);
      const TMenuItem* item = request.CtlType == ODT_MENU ? ItemOfData(request.itemData) : nullptr;
      if (!item) break;
      const SIZE size = PainterFor(*item).Measure();
      request.itemWidth = size.cx + (item->Parent() == &root_ ? BarItemSpace() : 0);
      request.itemHeight = size.cy;
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto& request = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
      const TMenuItem* item = request.CtlType == ODT_MENU ? ItemOfData(request.itemData) : nullptr;
      if (!item) break;
      TCanvas canvas(request.hDC);
      PainterFor(*item).Draw(canvas, request.rcItem, request.itemState);
      return TRUE;
    }
    case WM_MENUCHAR: return ChooseByMnemonic(message);
    case WM_MENUSELECT: ShowHintOfSelection(message); break;
    default: break;
  }
  return std::nullopt;
}

// Windows does not look for the mnemonics of entries that it does not draw.
std::optional<LRESULT> TMenu::ChooseByMnemonic(const Message& message) {
  const TMenuItem* parent = ItemOfHandle(reinterpret_cast<HMENU>(message.LParam));
  if (!parent) return std::nullopt;
  const auto& items = parent->Items();
  const auto found = std::ranges::find_if(items, [letter = LOWORD(message.WParam)](const TMenuItem* item) {
    return item->Enabled() && IsMnemonic(letter, item->Caption());
  });
  if (found == items.end()) return std::nullopt;
  return MAKELRESULT(found - items.begin(), MNC_EXECUTE);
}

void TMenu::ShowHintOfSelection(const Message& message) {
  const TMenuItem* item = nullptr;
  // An entry with a submenu is named by its position, any other by its command. A menu that closes names no menu.
  if (const auto menu = reinterpret_cast<HMENU>(message.LParam)) {
    const UINT entry = LOWORD(message.WParam);
    item = HIWORD(message.WParam) & MF_POPUP ? ItemOfHandle(GetSubMenu(menu, static_cast<int>(entry)))
                                             : ItemOfCommand(entry);
  }
  Application().Hints().Hint = item ? LongHint(item->Hint) : L"";
}

void TMainMenu::SetItemSpace(int space) {
  if (AssignIfChanged(item_space_, space)) LooksChanged();
}

void TMainMenu::AfterConstruction() {
  auto* form = dynamic_cast<TForm*>(Owner());
  if (!form || form->HasMenuBar()) return;
  form_ = form;
  form->SetMenuBar({Handle(), [this](const Message& message) { return HandleFormMessage(message); }});
}

void TMainMenu::BeforeDestruction() {
  if (form_) form_->SetMenuBar({});
  TMenu::BeforeDestruction();
}

void TMainMenu::TopItemsChanged() {
  // The rest of the bar is to match the entries.
  UniqueGdi<HBRUSH> background(DrawsItself() ? CreateSolidBrush(ColorToRGB(MenuPainter::BarColor())) : nullptr);
  const MENUINFO info{.cbSize = sizeof info, .fMask = MIM_BACKGROUND, .hbrBack = background.Get()};
  SetMenuInfo(Handle(), &info);
  background_ = std::move(background);

  if (!form_ || !form_->HandleAllocated()) return;
  DrawMenuBar(form_->Handle());
  // The bar may have got or lost a row.
  form_->Realign();
}

std::optional<LRESULT> TMainMenu::HandleFormMessage(const Message& message) {
  const bool from_menu = message.Id == WM_COMMAND && message.LParam == 0;
  TMenuItem* item = from_menu ? ItemOfCommand(message.WParam) : nullptr;
  if (!item) return HandleMessage(message);
  item->Click();
  return 0;
}

void TPopupMenu::AttachTo(TControl& control) {
  control.OnContextMenu = [self = Watch<TPopupMenu>(this)](TComponent&, POINT at) {
    if (self) self->Popup(at);
  };
}

void TPopupMenu::Popup(POINT at) {
  Application().Hints().CancelHint();
  const Watch<TPopupMenu> self(this);
  Window window([&](const Message& message) {
    const auto answer = self ? HandleMessage(message) : std::nullopt;
    return answer ? *answer : window.Default(message);
  });
  window.Create({.Style = WS_POPUP, .ExStyle = WS_EX_TOOLWINDOW});
  const UINT command =
      TrackPopupMenuEx(Handle(), TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, window.Handle(), nullptr);
  if (TMenuItem* item = self ? ItemOfCommand(command) : nullptr) item->Click();
}

}  // namespace bv
