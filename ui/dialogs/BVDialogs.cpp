/*
 * Turns a message, a type and a set of buttons into a task dialog, runs it and reports which
 * button ended it. The calls funnel downwards: ShowExceptionMessage into ShowErrorMessage,
 * MessageDlgSimple, MessageDlgFull and at last TaskMessageDlg, which alone creates a dialog. There
 * AddButtons walks the table of buttons, whose order fixes both their place and which caption
 * belongs to which. No state outlives a call, and the help contexts are ignored.
 */
#include "ui/dialogs/BVDialogs.h"

#include "foundation/BVException.h"
#include "foundation/_4string.h"
#include "platform/windowing/Application.h"
#include "ui/dialogs/BVTaskDlg.h"
#include "ui/dialogs/_4Html.h"
#include "ui/forms/BVForms.h"
#include "ui/forms/_4forms.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv {
namespace {

struct ButtonInfo {
  TMessageBoxButton Kind;
  std::string_view Caption;
  TModalResult Id;
};

constexpr ButtonInfo kButtons[] = {
    {mbYes, "!!&Ja", mrYes},
    {mbNo, "!!&Nein", mrNo},
    {mbOK, "!!OK", mrOk},
    {mbCancel, "!!Abbrechen", mrCancel},
    {mbAbort, "!!&Abbruch", mrAbort},
    {mbRetry, "!!&Wiederholen", mrRetry},
    {mbIgnore, "!!&Ignorieren", mrIgnore},
    {mbAll, "!!&Alle", mrAll},
    {mbNoToAll, "!!&Alle Nein", mrNoToAll},
    {mbYesToAll, "!!A&lle Ja", mrYesToAll},
    {mbHelp, "!!&Hilfe", mrNone},
};

// By TMessageBoxType.
constexpr TLMDTaskDlgIcon kIcons[] = {tdiWarning, tdiError, tdiInformation, tdiQuestion, tdiBlank};

void AddButtons(TBVTaskDialog& dialog, TMessageBoxButtons buttons, TMessageBoxButton default_button,
                const TWideStringList& captions) {
  for (const ButtonInfo& info : kButtons) {
    if (info.Kind == mbHelp || !buttons.Has(info.Kind)) continue;
    // Counts the buttons shown so far, not table rows: for Yes and Cancel, captions[0] goes to Yes
    // and captions[1] to Cancel. It is read before Add, which would raise it by one.
    const int index = dialog.Buttons.Count();
    const bool has_own_caption = index < captions.Count() && !captions[index].empty();
    TBVTaskDlgButton& button = dialog.Buttons.Add();
    button.Caption = has_own_caption ? captions[index] : TranslateAnsiText(info.Caption);
    button.ButtonId = info.Id;
    button.SetIsDefault(info.Kind == default_button);
  }
}

}  // namespace

std::wstring GetMessageBoxTitle() {
  // The cast gives null both when there is no main form and when it is of another class.
  auto* const main_form = dynamic_cast<TBVForm*>(Application().MainForm());
  return main_form ? WideReplaceAll(GetCaptionWithoutFile(main_form), L"&", L"&&") : GetApplicationTitle();
}

MessageBoxResult TaskMessageDlg(TControl* owner, std::wstring_view title, int /*help_context*/, std::wstring_view text,
                                TMessageBoxType type, TMessageBoxButtons buttons, TMessageBoxButton default_button,
                                const TWideStringList& captions, std::wstring_view verification_text) {
  const auto dialog = CreateScoped<TBVTaskDialog>(owner);
  dialog->SetTitle(title);
  // The message itself is the main instruction and is encoded, so that a less-than sign in it is
  // shown and not read as the start of a tag.
  dialog->SetMainInstruction(HtmlEncode(text, true, true));
  dialog->SetMainIcon(kIcons[CheckIndex(type, std::size(kIcons))]);
  dialog->SetCommonButtons({});
  dialog->SetVerificationText(verification_text);
  if (owner) dialog->SetFlags(dialog->Flags() | TLMDTaskDialogFlags{tdfPositionRelativeToWindow});
  AddButtons(*dialog, buttons, default_button, captions);

  dialog->Execute();
  if (!dialog) return {};  // freed with its owner
  return {dialog->ModalResult(), dialog->VerificationChecked()};
}

MessageBoxResult MessageDlgFull(std::wstring_view text, TMessageBoxType type, TMessageBoxButtons buttons,
                                int /*help_context*/, TMessageBoxButton default_button,
                                std::wstring_view verification_text, TControl* owner) {
  return TaskMessageDlg(owner, GetMessageBoxTitle(), 0, text, type, buttons, default_button, {}, verification_text);
}

int MessageDlgSimple(std::wstring_view text, TMessageBoxType type, TMessageBoxButtons buttons) {
  // If `buttons` lacks mbOK, no button matches this default and none is marked.
  return MessageDlgFull(text, type, buttons, 0, mbOK, {}, nullptr).Button;
}

void ShowErrorMessage(std::wstring_view text) { MessageDlgSimple(text, mtError, {mbOK}); }

void ShowExceptionMessage(const std::exception& error) { ShowErrorMessage(GetExceptionWideMessage(error)); }

}  // namespace bv
