// The base of every form of the plug-in. A form finds the configuration and the language codes through its chain of
// owners, so one that the main form owns, directly or not, needs nothing handed to it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/StringList.h"
#include "ui/forms/BVDllPanel.h"

namespace bv {

class TKivConfig;

// The cursors that come with the first form.
inline constexpr auto crRelatedInfo = static_cast<TCursor>(5);
inline constexpr auto crClosedHand = static_cast<TCursor>(6);
inline constexpr auto crOpenHand = static_cast<TCursor>(7);

void EndKivForms();

// The components of its layout are restyled once, when it is created (see KivFormStyling.h).
class TKivForm : public TBVFormWithDLLSupport {
 public:
  static constexpr int kNoPanel = -1;

  // Gives the form, and those that it owns, a configuration of their own. It stays its owner's.
  void SetConfig(TKivConfig* config) { Config = config; }

  virtual void SetOptionFlag(bool value) { OptionFlag = value; }
  // Shows a text in the form's status bar: in the panel named, else in that of StatusPanelIndex, else, for kNoPanel, in
  // the first that holds no control. A form without a status bar passes it to its owner, if that is a TKivForm.
  virtual void SetStatusText(std::wstring_view text, bool is_html, int panel_index);
  virtual void DoNotify(int value);
  // The form's own configuration, else that of the nearest owning form. Throws Exception when none has one.
  virtual TKivConfig& GetConfig();
  virtual void FormHookA(int, int, int, int, int) {}
  // Asks the nearest owning form. Throws Exception unless a descendant along the chain answers.
  virtual TComponent& GetKivBVL();
  virtual void FormHookB(int /*value*/) {}
  virtual std::pair<int, int> GetFormHookPair() { return {0, 0}; }
  // The host's message queue has run empty. Setting `done` to false asks to be called again soon.
  virtual void Idle(bool& /*done*/) {}
  virtual void FormHookC(int /*value*/) {}
  virtual void FormHookD(int /*value*/) {}
  // The viewer language has changed. The texts of the form's components have been translated already.
  virtual void DoLanguageChanged() {}
  // The viewer language.
  virtual std::wstring GetLanguageCode();
  // What the nearest owning form answers; the configured language when that is nothing.
  virtual std::wstring GetDataBaseLanguageCode();
  virtual std::wstring GetDokuLanguageCode();
  virtual void FormHookE() {}
  // Shows and runs the form's first TBVBiAutoProgress, or hides it. Without one, as SetStatusText.
  virtual void ShowProgress(bool visible);
  // Goes to the owner, or else to the owner's owner, if that is a TKivForm. A form that wants it overrides this.
  virtual void NotifyOwnerForm(int a, int b);

  // These are the descendants' to use.
  int FormValueA = -1000;
  int FormValueB = 32;
  bool OptionFlag = true;
  TStringList FormStrings;
  std::vector<void*> FormListA;
  std::vector<void*> FormListB;
  std::function<void(TKivForm& sender, int value)> OnNotify;
  int FormValueC = 0;

  // The panel for a status text that names none.
  int StatusPanelIndex = kNoPanel;

 protected:
  void Construct() override;

 private:
  TKivForm* NearestOwningForm() const;

  TKivConfig* Config = nullptr;
};

}  // namespace bv
