#include "plugin/_4Icons.h"

#include "config/store/KivConfig.h"
#include "foundation/_4Files.h"
#include "foundation/_4Paths.h"
#include "platform/core/Exception.h"
#include "platform/core/Text.h"
#include "platform/windowing/Application.h"
#include "platform/windowing/Form.h"
#include "platform/windowing/Screen.h"

namespace bv {

bool LoadAppIconFromConfig(TKivConfig& config) {
  const std::wstring file_name = config.ReadFileName(L"VIEWER\\Icon", GetExeDir() + L"\\Brenvik.ico");
  return UniFileExists(file_name) && IgnoreErrors([&] { SetApplicationIcon(file_name); });
}

void SetApplicationIcon(std::wstring_view file_name) {
  TIcon large(ExtractFileIcon(file_name, true, 0));
  if (large.Empty()) throw EInvalidGraphic(Concat({L"Die Datei ", file_name, L" enthält kein Symbol"}));
  Application().SetIcon(std::move(large));

  TForm* main_form = Application().MainForm();
  if (!main_form) return;
  const TIcon previous = main_form->Icon();
  const TIcon small(ExtractFileIcon(file_name, false, 0));
  main_form->SetIcon(small);
  for (TForm* form : Screen().Forms()) {
    if (form->BorderStyle() != bsDialog && form->Icon().Handle() == previous.Handle()) form->SetIcon(small);
  }
}

}  // namespace bv
