// Starts one external program at a time and watches it from a worker thread. All events fire on the user-interface
// thread, in the order OnAppStarted, OnProgress for each step of waiting, OnError, OnAppFinished. A handler may stop,
// restart or free the component; its exception goes to the application and does not end the run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/FlagSet.h"
#include "platform/core/Win32.h"

namespace bv {

class TStartProcThread;

enum TShowWindowOptions : std::uint8_t { swHide, swRestore, swShow, swShowDefault, swShowNormal };

// With either option the worker waits for the program's end.
enum TProcessOption : std::uint8_t {
  poNoteExit,   // fire OnAppFinished
  poForceExit,  // close or kill the program when the worker ends
};
using TProcessOptions = FlagSet<TProcessOption, std::uint8_t>;

// What is reported besides the program's own exit code, STILL_ACTIVE for a program that is not waited for, and
// Windows' error number for one that could not be started.
inline constexpr DWORD kExitFileNotFound = 2;
inline constexpr DWORD kExitNotAdministrator = 500050;
inline constexpr DWORD kExitForced = 50000;  // plus a CloseOutcome

using TProgErrorEvent = std::function<void(TComponent& sender, DWORD exit_code, std::wstring_view err_msg)>;
using TProgFinishEvent = std::function<void(TComponent& sender, DWORD exit_code)>;

// Removes at most two.
std::wstring StripTrailingBackslashes(std::wstring_view text);

class TBVStartExtPrg : public TComponent {
 public:
  // Stops the run and waits for its worker. No event fires any more.
  ~TBVStartExtPrg() override;

  // Ends the previous run in the same way, and begins one with the present settings. Returns once the program has
  // been launched or refused, and before any event.
  void Start();
  // Asks the worker to end, without waiting for it. The run then gives neither OnError nor OnAppFinished.
  void Stop();
  // From Start to Stop when there are WaitOptions, also after the program has ended.
  bool Active() const { return GetActive(); }
  // Whether the program became ready for input; never so for a console program. Known from OnAppStarted on.
  bool AppReady() const { return app_ready_; }

  // These settings cannot be changed while Active. The path and its two parts are kept in step.
  const std::wstring& AppPathAndName() const { return app_path_and_name_; }
  void SetAppPathAndName(std::wstring_view value);
  const std::wstring& AppPath() const { return app_path_; }
  void SetAppPath(std::wstring_view value);
  const std::wstring& AppFilename() const { return app_filename_; }
  void SetAppFilename(std::wstring_view value);
  const std::wstring& CmdLine() const { return cmd_line_; }
  void SetCmdLine(std::wstring_view value);
  TShowWindowOptions ShowWindow() const { return show_window_; }
  void SetShowWindow(TShowWindowOptions value);
  TProcessOptions WaitOptions() const { return wait_options_; }
  void SetWaitOptions(TProcessOptions value);

  // Fires OnAppFinished under poNoteExit.
  void DoAppFinished(DWORD exit_code);

  const Property* FindProperty(std::string_view name) const override;

  // The program's working folder; AppPath when empty.
  std::wstring StartPath;
  // Start only for a member of the local Administrators group.
  bool NeedAdmin = false;
  bool TrimCmdLine = true;

  TNotifyEvent OnAppStarted;
  TNotifyEvent OnProgress;
  // The report at the end of every run that was not stopped; after a good one its message is empty.
  TProgErrorEvent OnError;
  TProgFinishEvent OnAppFinished;

 private:
  friend class TStartProcThread;

  bool GetActive() const;
  void FreeWorker();
  void JoinPathAndName();

  std::wstring app_path_and_name_;
  std::wstring app_path_;
  std::wstring app_filename_;
  std::wstring cmd_line_;
  TShowWindowOptions show_window_ = swShow;
  TProcessOptions wait_options_;
  bool app_ready_ = false;
  std::shared_ptr<TStartProcThread> worker_;
};

}  // namespace bv
