/*
 * Implements the form base as a chain of owners: what a form cannot answer or show itself goes up
 * to another TKivForm. Configuration and language codes use NearestOwningForm, which passes over
 * owners of other kinds, while status texts, progress and notifications look only one or two
 * owners up. Construct prepares each new form and restyles its components, and the first form also
 * registers the cursors for all.
 */
#include "plugin/KivForms.h"

#include "config/store/KivConfig.h"
#include "platform/core/Exception.h"
#include "platform/widgets/StatusBar.h"
#include "platform/windowing/Screen.h"
#include "plugin/KivFormStyling.h"
#include "ui/forms/BVProgress.h"

namespace bv {
namespace {

constinit bool cursors_loaded = false;

void LoadFormCursors() {
  static constexpr std::pair<TCursor, const wchar_t*> kCursors[] = {
      {crRelatedInfo, L"RELATEDINFO"}, {crClosedHand, L"CLOSEDHAND"}, {crOpenHand, L"OPENHAND"}};
  // The flag is set before the work, so each later form returns here until EndKivForms clears it.
  if (std::exchange(cursors_loaded, true)) return;
  for (const auto& [slot, name] : kCursors) {
    // The lambda copies the pointer to a string literal, which stays valid however late the loader
    // runs.
    Screen().SetCursorLoader(slot, [name] {
      return UniqueIcon(static_cast<HCURSOR>(LoadImageW(ThisModule(), name, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE)));
    });
  }
}

TKivForm* AsKivForm(TComponent* component) { return dynamic_cast<TKivForm*>(component); }

// Null when the text has nowhere to go.
TStatusPanel* ChooseStatusPanel(const TStatusBar& bar, int asked_for, int preferred) {
  const auto exists = [&](int index) { return index >= 0 && index < bar.PanelCount(); };
  // A panel number out of range counts as none: with three panels, 5 falls back to the preferred
  // one.
  int index = exists(asked_for) ? asked_for : preferred;
  // Only kNoPanel starts the search. A preferred index of 7 with three panels is not replaced and
  // yields null below, as does a search that finds a control in every panel and stops at
  // PanelCount.
  if (index == TKivForm::kNoPanel) {
    index = 0;
    while (exists(index) && bar.Panel(index).Control()) ++index;
  }
  return exists(index) ? &bar.Panel(index) : nullptr;
}

}  // namespace

void EndKivForms() {
  Screen().SetCursorSlot(crRelatedInfo, {});
  cursors_loaded = false;
}

void TKivForm::Construct() {
  LoadFormCursors();
  TBVFormWithDLLSupport::Construct();
  // ForEachOwned below visits the owned components, not the form itself, so the form's own colour
  // is resolved here.
  SetColor(RgbColor(ColorToRGB(Color())));
  if (DefaultMonitor == dmActiveForm && !Screen().ActiveForm()) DefaultMonitor = dmMainForm;
  ForEachOwned(RestyleComponent);
  // Overwrites whatever was set before, so a descendant has to choose its panel after calling this
  // Construct.
  StatusPanelIndex = kNoPanel;
}

// Starts at the owner, never at the form itself; otherwise the methods that forward to the result
// would call themselves without end.
TKivForm* TKivForm::NearestOwningForm() const {
  for (TComponent* owner = Owner(); owner; owner = owner->Owner()) {
    if (TKivForm* form = AsKivForm(owner)) return form;
  }
  return nullptr;
}

void TKivForm::SetStatusText(std::wstring_view text, bool is_html, int panel_index) {
  // A form with a status bar keeps the text even when no panel fits; it is then dropped, not
  // passed on.
  if (const auto* bar = FirstOwned<TStatusBar>()) {
    if (TStatusPanel* panel = ChooseStatusPanel(*bar, panel_index, StatusPanelIndex)) {
      panel->SetIsHtml(is_html);
      panel->SetText(text);
    }
  } else if (TKivForm* owner = AsKivForm(Owner())) {
    owner->SetStatusText(text, is_html, panel_index);
  }
}

void TKivForm::DoNotify(int value) { Fire(OnNotify, *this, value); }

TKivConfig& TKivForm::GetConfig() {
  if (Config) return *Config;
  // The call is virtual, so an owner that overrides GetConfig answers in its own way.
  if (TKivForm* owner = NearestOwningForm()) return owner->GetConfig();
  throw Exception(L"Kann kein gültiges KivConfig-Object ermitteln");
}

TComponent& TKivForm::GetKivBVL() {
  if (TKivForm* owner = NearestOwningForm()) return owner->GetKivBVL();
  throw Exception(L"Kann kein gültiges KivBVL -Object ermitteln");
}

std::wstring TKivForm::GetLanguageCode() { return GetConfig().GetViewerSprache(); }

// The call climbs to the outermost form first, and the answers come back down. A form's own
// configuration therefore counts only when its owners return an empty code, unlike in
// GetLanguageCode, where the nearest configuration decides.
std::wstring TKivForm::GetDataBaseLanguageCode() {
  TKivForm* owner = NearestOwningForm();
  const std::wstring code = owner ? owner->GetDataBaseLanguageCode() : L"";
  return code.empty() ? GetConfig().GetDataBaseSprache() : code;
}

std::wstring TKivForm::GetDokuLanguageCode() {
  TKivForm* owner = NearestOwningForm();
  const std::wstring code = owner ? owner->GetDokuLanguageCode() : L"";
  return code.empty() ? GetConfig().GetDokuSprache() : code;
}

void TKivForm::ShowProgress(bool visible) {
  if (auto* progress = FirstOwned<TBVBiAutoProgress>()) {
    progress->SetVisible(visible);
    progress->SetEnableAnimation(visible);
  } else if (TKivForm* owner = AsKivForm(Owner())) {
    owner->ShowProgress(visible);
  }
}

void TKivForm::NotifyOwnerForm(int a, int b) {
  TKivForm* receiver = AsKivForm(Owner());
  // The second step is tried only when the direct owner is no TKivForm. Since this version does
  // nothing but forward, a notification that meets no override ends silently.
  if (!receiver && Owner()) receiver = AsKivForm(Owner()->Owner());
  if (receiver) receiver->NotifyOwnerForm(a, b);
}

}  // namespace bv
