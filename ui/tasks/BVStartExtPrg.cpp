#include "ui/tasks/BVStartExtPrg.h"

#include "foundation/_4Paths.h"
#include "platform/core/Property.h"
#include "ui/tasks/StartProcThread.h"

namespace bv {

std::wstring StripTrailingBackslashes(std::wstring_view text) {
  for (int removed = 0; removed < 2 && text.ends_with(L'\\'); ++removed) text.remove_suffix(1);
  return std::wstring(text);
}

TBVStartExtPrg::~TBVStartExtPrg() {
  IgnoreErrors([this] { FreeWorker(); });
}

void TBVStartExtPrg::Start() {
  FreeWorker();
  app_ready_ = false;
  worker_ = TStartProcThread::Launch(*this);
}

void TBVStartExtPrg::Stop() {
  if (worker_) worker_->Terminate();
}

bool TBVStartExtPrg::GetActive() const { return !wait_options_.Empty() && worker_ && !worker_->Terminated(); }

void TBVStartExtPrg::FreeWorker() {
  // While it waits, another component's event may start this one again.
  while (const auto worker = std::exchange(worker_, nullptr)) worker->Dismiss();
}

void TBVStartExtPrg::SetAppPathAndName(std::wstring_view value) {
  if (Active() || !AssignIfChanged(app_path_and_name_, value)) return;
  app_path_ = StripTrailingBackslashes(UniExtractFilePath(app_path_and_name_));
  app_filename_ = UniExtractFileName(app_path_and_name_);
}

void TBVStartExtPrg::SetAppPath(std::wstring_view value) {
  if (Active()) return;
  app_path_ = StripTrailingBackslashes(value);
  JoinPathAndName();
}

void TBVStartExtPrg::SetAppFilename(std::wstring_view value) {
  if (Active()) return;
  app_filename_ = value;
  JoinPathAndName();
}

void TBVStartExtPrg::JoinPathAndName() {
  if (app_path_.empty() || app_filename_.empty()) return;
  app_path_and_name_ = Concat({StripTrailingBackslashes(app_path_), L"\\", app_filename_});
}

void TBVStartExtPrg::SetCmdLine(std::wstring_view value) {
  if (!Active()) cmd_line_ = value;
}

void TBVStartExtPrg::SetShowWindow(TShowWindowOptions value) {
  if (!Active()) show_window_ = value;
}

void TBVStartExtPrg::SetWaitOptions(TProcessOptions value) {
  if (!Active()) wait_options_ = value;
}

void TBVStartExtPrg::DoAppFinished(DWORD exit_code) {
  if (wait_options_.Has(poNoteExit)) Fire(OnAppFinished, *this, exit_code);
}

const Property* TBVStartExtPrg::FindProperty(std::string_view name) const {
  using Self = TBVStartExtPrg;
  static constexpr Property kPublished[] = {
      Publish<&Self::Active>("Active"),
      Publish<&Self::AppPathAndName, &Self::SetAppPathAndName>("AppPathAndName"),
      Publish<&Self::AppPath, &Self::SetAppPath>("AppPath"),
      Publish<&Self::AppFilename, &Self::SetAppFilename>("AppFilename"),
      Publish<&Self::StartPath>("StartPath"),
      Publish<&Self::CmdLine, &Self::SetCmdLine>("CmdLine"),
      Publish<&Self::ShowWindow, &Self::SetShowWindow>("ShowWindow"),
      {"WaitOptions",
       [](TComponent& self) -> PropertyValue { return int{static_cast<Self&>(self).WaitOptions().Bits()}; },
       [](TComponent& self, const PropertyValue& bits) {
         static_cast<Self&>(self).SetWaitOptions(TProcessOptions::FromBits(std::get<int>(bits)));
       }},
      Publish<&Self::AppReady>("AppReady"),
      Publish<&Self::NeedAdmin>("NeedAdmin"),
      Publish<&Self::TrimCmdLine>("TrimCmdLine"),
  };
  return LookUpProperty(kPublished, name, TComponent::FindProperty(name));
}

}  // namespace bv
