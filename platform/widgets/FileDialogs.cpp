#include "platform/widgets/FileDialogs.h"

#include "platform/core/Property.h"

namespace bv {

bool TCustomFileDialog::Execute() {
  const Watch<TCustomFileDialog> self(this);
  const auto choice = Show({.Purpose = purpose_,
                            .FileTypeIndex = FilterIndex,
                            .FileName = FileName,
                            .InitialDir = InitialDir,
                            .DefaultExt = DefaultExt});
  if (!choice || !self) return false;
  FileName = choice->FileName;
  FilterIndex = choice->FileTypeIndex;
  return true;
}

const Property* TClassicFileDialog::FindProperty(std::string_view name) const {
  static constexpr Property kPublished[] = {Publish<&TClassicFileDialog::Filter>("Filter")};
  return LookUpProperty(kPublished, name, TCustomFileDialog::FindProperty(name));
}

std::optional<FileChoice> TClassicFileDialog::Show(FileRequest request) const {
  request.Title = AnsiToWide(Title);
  request.FileTypes = FileTypesOfFilter(Filter);
  return ShowClassicFileDialog(request);
}

const Property* TVistaFileDialog::FindProperty(std::string_view name) const {
  static constexpr Property kPublished[] = {Publish<&TVistaFileDialog::Filter>("Filter")};
  return LookUpProperty(kPublished, name, TCustomFileDialog::FindProperty(name));
}

std::optional<FileChoice> TVistaFileDialog::Show(FileRequest request) const {
  request.Title = Title;
  request.FileTypes = FileTypes;
  for (TFileType& type : FileTypesOfFilter(Filter)) request.FileTypes.push_back(std::move(type));
  return ShowVistaFileDialog(request);
}

}  // namespace bv
