// A library over the user-interface layer that lets its host see what code inside it sees.
#include "platform/widgets/Button.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/ToolButton.h"
#include "platform/widgets/grid/Header.h"
#include "ui/Layer.h"
#include "ui/theming/_4Theming.h"

#define EXPORT extern "C" __declspec(dllexport)

using namespace bv;

namespace {

constinit Global<ScopedComponent<TForm>> shown_form;

template <class T>
T& Place(TForm& form, int top) {
  T& control = CreateChild<T>(form, form);
  control.SetBounds(10, top, 100, 24);
  return control;
}

}  // namespace

EXPORT void Start() { StartModules(kUiLayer); }

EXPORT void End() {
  shown_form.Destroy();
  EndModules(kUiLayer);
}

EXPORT DWORD SysColor(int index) { return GetSysColor(index); }

EXPORT int Fill(HDC dc, const RECT* rect, HBRUSH brush) { return FillRect(dc, rect, brush); }

EXPORT void LoadTheme(const wchar_t* file_name) { LoadThemeFile(file_name); }

// A form of controls, each 100 by 24 at x = 10, from y = 10 on in steps of 30.
EXPORT HWND ShowControls() {
  TForm& form = *shown_form.Create(CreateScoped<TForm>());
  form.SetBorderStyle(bsNone);
  form.SetBounds(100, 100, 120, 200);
  Place<TButton>(form, 10).SetEnabled(false);
  Place<TCheckBox>(form, 40).SetChecked(true);
  Place<TRadioButton>(form, 70).SetChecked(true);
  Place<TProgressBar>(form, 100).SetPosition(50);
  Place<THeader>(form, 130).SetSectionCount(1);
  Place<TToolButton>(form, 160).SetDown(true);
  form.Show();
  return form.Handle();
}
