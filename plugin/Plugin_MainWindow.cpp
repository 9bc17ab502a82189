/*
 * Holds the one PluginFrame, in which registration, start and record handlers share their state.
 * RegisterPluginMain stores what the plug-in supplies, the start adds configuration and main form,
 * and the accessors hand them out. StartFrame must come before everything else that touches the
 * frame, and EndFrame gives back the translation procedures and destroys the forms before the
 * frame itself.
 */
#include "plugin/Plugin_MainWindow.h"

#include "platform/core/Exception.h"
#include "platform/windowing/Application.h"
#include "plugin/TranslationBridge.h"

namespace bv {
namespace {

constinit Global<PluginFrame> frame;

// Turns a use before the start into an exception instead of an access through a null pointer.
template <class T>
T& Started(const Watch<T>& object) {
  if (!object) throw EInvalidOperation(L"The plug-in has not been started");
  return *object;
}

}  // namespace

// Initialised at compile time, so no later initialisation can overwrite what a module sets while
// it starts.
constinit TDllProc DllProc = nullptr;

void StartFrame() { frame.Create(); }

void EndFrame() {
  frame->RequiredHostVersions.Clear();
  // A saved procedure doubles as the sign that the hooks are installed. Without the restoring,
  // translation would go on calling functions that rely on the destroyed frame.
  if (frame->SavedTranslateTextProc) {
    TranslateTextProc = frame->SavedTranslateTextProc;
    TranslatePropertyProc = frame->SavedTranslatePropertyProc;
  }
  // A form may use the frame and every module below it until it is gone.
  Application().DestroyComponents();
  frame.Destroy();
}

PluginFrame& Frame() { return *frame; }

TKivConfigDll& PluginConfig() { return Started(frame->PluginConfig); }

TFormDllMainWindow& FormDllMainWindow() { return Started(frame->FormDllMainWindow); }

void RegisterPluginMain(TStartProc on_start, void* /*reserved_pointer*/, TRecordProc on_record,
                        std::string_view required_host_version, bool adopt_host_window, bool install_translation_hooks,
                        TStartProc on_after_start, int /*reserved_int1*/, int /*reserved_int2*/) {
  if (install_translation_hooks) InstallTranslationHooks();
  frame->OnStart = on_start;
  frame->OnRecord = on_record;
  frame->AdoptHostWindow = adopt_host_window;
  // Replaces the list with this single version, so a second registration does not add to the
  // first.
  frame->RequiredHostVersions = {required_host_version};
  frame->OnAfterStart = on_after_start;
}

void InstallTranslationHooks() {
  // A second call must not take the frame's own hooks for the engine's.
  if (frame->SavedTranslateTextProc) return;
  // The exchange saves the present procedure and sets the frame's own in one step; EndFrame needs
  // both saved values.
  frame->SavedTranslateTextProc = std::exchange(TranslateTextProc, FrameTranslateText);
  frame->SavedTranslatePropertyProc = std::exchange(TranslatePropertyProc, FrameTranslateProperty);
}

}  // namespace bv
