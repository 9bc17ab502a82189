#include "config/files/_4FileOpenWithTimeOut.h"

#include <functional>

#include "config/files/BVTimeoutDlg.h"
#include "foundation/BVException.h"
#include "foundation/_4string.h"
#include "platform/core/Clock.h"
#include "platform/core/Stream.h"
#include "platform/windowing/Application.h"
#include "ui/forms/_4forms.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv {
namespace {

constexpr std::uint32_t kRetryIntervalMs = 100;
constexpr std::uint32_t kSilentWaitMs = 20'000;
constexpr std::uint32_t kDialogLimitMs = 120'000;
constexpr int kMaxShownNameLength = 50;

struct LockTexts {
  std::string_view Error;
  std::wstring_view Message;
};

constexpr LockTexts kReadTexts{"!!Datei %s wird von anderer Anwendung gesperrt und kann nicht gelesen werden",
                               L"!!Die Datei %s kann nicht zum lesen geöffnet weden!"};
constexpr LockTexts kWriteTexts{"!!Datei %s wird von anderer Anwendung gesperrt und kann nicht geschrieben werden",
                                L"!!Die Datei %s kann nicht zum schreiben geöffnet weden!"};

ScopedComponent<TBVTimeoutDLG> ShowWaitDialog(std::wstring_view file_name, const LockTexts& texts) {
  auto dialog = CreateScoped<TBVTimeoutDLG>();
  dialog->ShowWait(TranslateText(L"!!Die Datei ist von einem anderen Benutzer gesperrt"), kDialogLimitMs);
  dialog->SetMessage(
      Concat({WideFormatStr(TranslateText(texts.Message), {ShortenMiddle(file_name, kMaxShownNameLength)}), kLineBreak,
              TranslateText(L"!!Es wird gewartet, bis die Sperre wieder aufgehoben wird.")}));
  dialog->Repaint();
  return dialog;
}

[[noreturn]] void EndProcess() {
  Application().Terminate();
  ExitProcess(0);
}

// Returns when `attempt` has succeeded.
void RetryWhileLocked(std::wstring_view file_name, const LockTexts& texts, bool wait,
                      const std::function<bool()>& attempt) {
  Clock& clock = CurrentClock();
  std::uint32_t start = clock.TickCount();
  ScopedComponent<TBVTimeoutDLG> dialog;
  while (!attempt()) {
    if (!dialog && clock.TickCount() - start > kSilentWaitMs) {
      if (!wait) throw BVException(WideFormatStr(TranslateAnsiText(texts.Error), {file_name}));
      dialog = ShowWaitDialog(file_name, texts);
    }
    if (dialog && dialog->ContinueRequested) {
      dialog.Reset();
      start = clock.TickCount();
    } else if (dialog && dialog->Poll()) {
      EndProcess();
    }
    clock.Sleep(kRetryIntervalMs);
    UpdateMainForm();
  }
}

}  // namespace

UniqueHandle OpenFileWaitingForLock(std::wstring_view file_name, bool for_writing, bool wait) {
  UniqueHandle file;
  RetryWhileLocked(file_name, for_writing ? kWriteTexts : kReadTexts, wait, [&] {
    file = TryOpenFile(file_name, for_writing ? FileMode::Create : FileMode::Read);
    return static_cast<bool>(file);
  });
  return file;
}

bool ReplaceFileWaitingForLock(std::wstring_view file_name, std::string_view bytes, const ReplaceCheck& check) {
  bool replaced = false;
  RetryWhileLocked(file_name, kWriteTexts, true, [&] {
    replaced = TryReplaceFile(file_name, bytes, check);
    return replaced || GetLastError() == ERROR_CANCELLED;
  });
  return replaced;
}

}  // namespace bv
