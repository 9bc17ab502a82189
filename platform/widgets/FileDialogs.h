// The dialogs for opening and saving a file as components, so that a form's translation reaches them. See
// ShellDialogs.h for how they behave.
#pragma once

#include "platform/core/Component.h"
#include "platform/widgets/ShellDialogs.h"

namespace bv {

class TCustomFileDialog : public TComponent {
 public:
  // Shows the dialog. Unless the user cancels, which gives false, FileName and FilterIndex then hold the choice.
  // Throws EOSError.
  bool Execute();

  std::wstring FileName;
  // The chosen file type, from 1.
  int FilterIndex = 1;
  // Where the dialog starts unless FileName has a folder.
  std::wstring InitialDir;
  // Without the dot; added to a name that is typed without one.
  std::wstring DefaultExt;

 protected:
  explicit TCustomFileDialog(FilePurpose purpose) : purpose_(purpose) {}

  // `request` lacks the title and the file types.
  virtual std::optional<FileChoice> Show(FileRequest request) const = 0;

 private:
  FilePurpose purpose_;
};

// ---- The classic style

class TClassicFileDialog : public TCustomFileDialog {
 public:
  // In the system's ANSI code page.
  std::string Title;
  // Published. See FileTypesOfFilter.
  std::wstring Filter;

  const Property* FindProperty(std::string_view name) const override;

 protected:
  using TCustomFileDialog::TCustomFileDialog;

  std::optional<FileChoice> Show(FileRequest request) const override;
};

class TOpenDialog : public TClassicFileDialog {
 public:
  TOpenDialog() : TClassicFileDialog(FilePurpose::Open) {}
};

class TSaveDialog : public TClassicFileDialog {
 public:
  TSaveDialog() : TClassicFileDialog(FilePurpose::Save) {}
};

// ---- The Vista style

class TVistaFileDialog : public TCustomFileDialog {
 public:
  std::wstring Title;
  std::vector<TFileType> FileTypes;
  // Published. More file types, which come after those above. See FileTypesOfFilter.
  std::wstring Filter;

  const Property* FindProperty(std::string_view name) const override;

 protected:
  using TCustomFileDialog::TCustomFileDialog;

  std::optional<FileChoice> Show(FileRequest request) const override;
};

class TVistaOpenDialog : public TVistaFileDialog {
 public:
  TVistaOpenDialog() : TVistaFileDialog(FilePurpose::Open) {}
};

class TVistaSaveDialog : public TVistaFileDialog {
 public:
  TVistaSaveDialog() : TVistaFileDialog(FilePurpose::Save) {}
};

}  // namespace bv
