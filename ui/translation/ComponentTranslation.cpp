// The half of the translation engine (_LanguageDLL.h) that walks over components.
#include "platform/core/Numbers.h"
#include "platform/core/Property.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/grid/Tree.h"
#include "platform/windowing/Application.h"
#include "platform/windowing/Control.h"
#include "ui/forms/_4forms.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv {
namespace {

constexpr std::string_view kFontProperties[] = {"Font", "SelectedFont", "HotTrackFont", "FixedFont", "ActiveTabFont"};

constexpr std::string_view kTextProperties[] = {
    "Caption", "SubCaption",  "Hint",   "BtnCaption", "DisplayLabel",  "DialogText",
    "Filter",  "DialogTitle", "Prompt", "ButtonHint", "AltButtonHint",
};

constexpr std::wstring_view kTitleKey = L"Title";

void TranslateApplication(TApplication& application) {
  application.SetTitle(TranslatePropertyProc(application, application.Title(), kTitleKey));
}

std::string TranslateNarrow(TComponent& component, std::string_view text, std::wstring_view key) {
  return WideToAnsi(TranslatePropertyProc(component, AnsiToWide(text), key));
}

void TranslateClassicDialog(TClassicFileDialog& dialog) {
  dialog.Title = TranslateNarrow(dialog, dialog.Title, kTitleKey);
}

template <class Dialog>
void TranslateVistaTitle(Dialog& dialog) {
  dialog.Title = TranslatePropertyProc(dialog, dialog.Title, kTitleKey);
}

void TranslateStringGrid(TStringGrid& grid) {
  for (int row = 0; row < grid.FixedRows(); ++row) {
    for (int column = 0; column < grid.ColCount(); ++column) {
      const std::wstring key = Concat({L"Cells", IntToStr(column), L";", IntToStr(row)});
      grid.SetCell(column, row, TranslateNarrow(grid, grid.Cell(column, row), key));
    }
  }
  grid.Hint = AnsiToWide(TranslateNarrow(grid, WideToAnsi(grid.Hint), L"Hint"));
}

void TranslateFileTypes(TVistaFileDialog& dialog) {
  for (int index = 0; TFileType & type : dialog.FileTypes) {
    type.DisplayName = TranslatePropertyProc(dialog, type.DisplayName, L"FileType" + IntToStr(index++));
  }
}

void TranslateHeaderSections(TTree& tree) {
  for (int index = 0; index < tree.Header().SectionCount(); ++index) {
    THeaderSection& section = tree.Header().Section(index);
    section.SetText(TranslatePropertyProc(tree, section.Text(), L"HeaderSections" + IntToStr(index)));
  }
}

// Answers whether the component is a Kind, and then has translated it.
template <class Kind>
bool TranslateAs(TComponent& component, void (*translate)(Kind&)) {
  Kind* match = dynamic_cast<Kind*>(&component);
  if (match) translate(*match);
  return match != nullptr;
}

// The texts that are no published properties; empty ones go through the hook too. The first kind that fits applies.
bool TranslateClassTexts(TComponent& component) {
  return TranslateAs(component, TranslateApplication) || TranslateAs(component, TranslateClassicDialog) ||
         TranslateAs(component, TranslateVistaTitle<TVistaOpenDialog>) ||
         TranslateAs(component, TranslateVistaTitle<TVistaSaveDialog>) || TranslateAs(component, TranslateStringGrid) ||
         TranslateAs(component, TranslateFileTypes) || TranslateAs(component, TranslateHeaderSections);
}

}  // namespace

void TranslateForm(TComponent& form) { TranslateComponentTree(form); }

void TranslateComponentTree(TComponent& component) {
  TranslateComponent(component);
  component.ForEachOwned(TranslateComponentTree);
}

void TranslateComponent(TComponent& component) {
  ApplyUIFontName(component, GetFormFontName());
  for (const std::string_view name : kTextProperties) TranslateStringProperty(&component, name);
  TranslateClassTexts(component);
}

void TranslateStringProperty(TComponent* component, std::string_view property_name) {
  const Property* property = component ? component->FindProperty(property_name) : nullptr;
  if (!property || !property->Set) return;

  const PropertyValue value = property->Get(*component);
  if (const auto* wide = std::get_if<std::wstring>(&value); wide && !wide->empty()) {
    property->Set(*component, TranslatePropertyProc(*component, *wide, AnsiToWide(property_name)));
  } else if (const auto* narrow = std::get_if<std::string>(&value); narrow && !narrow->empty()) {
    property->Set(*component, TranslateNarrow(*component, *narrow, AnsiToWide(property_name)));
  }
}

void ApplyUIFontName(TComponent& component, std::wstring_view font_name) {
  const auto* control = dynamic_cast<const TControl*>(&component);
  if (!control || !control->Parent()) return;
  for (const std::string_view name : kFontProperties) {
    const Property* property = component.FindProperty(name);
    if (!property) continue;
    const PropertyValue value = property->Get(component);
    if (TFont* const* font = std::get_if<TFont*>(&value)) SetFontNameUnlessSymbol(**font, font_name);
  }
}

void SetFontNameUnlessSymbol(TFont& font, std::wstring_view name) {
  if (font.Charset() != SYMBOL_CHARSET) font.SetName(name);
}

std::wstring GetFormFontName() { return GetUIFontName(); }

}  // namespace bv
