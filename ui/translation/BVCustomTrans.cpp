#include "ui/translation/BVCustomTrans.h"

#include "foundation/UnicodeFileReader.h"
#include "foundation/_4Files.h"
#include "foundation/_4Paths.h"
#include "foundation/_4string.h"

namespace bv {
namespace {

constexpr std::wstring_view kCommentMark = L"#";
constexpr std::wstring_view kVersionMark = L"#Version ";
constexpr std::wstring_view kBlankReplacement = L"<empty>";
constexpr int kNoId = -1;

}  // namespace

std::wstring TBVCustomTrans::GetCutFileName(std::wstring_view library_file_name) {
  return Concat({UniExtractFilePath(GetExeName()), L"TRANSLATIONS_CUSTOM\\",
                 ReplaceFileExt(UniExtractFileName(library_file_name), L".cut")});
}

void TBVCustomTrans::LoadCustomTrans(std::wstring_view library_file_name) {
  const std::wstring file_name = GetCutFileName(library_file_name);
  if (!UniFileExists(file_name)) return;
  ClearOverrides();
  auto reader = TUnicodeFileReader::CreateForFile(file_name, /*force_utf8=*/false);
  while (!reader.Eof()) ReadLine(reader.ReadLine());
}

void TBVCustomTrans::ReadLine(std::wstring_view line) {
  if (line.starts_with(kVersionMark)) CutVersion = line.substr(kVersionMark.size());
  if (line.starts_with(kCommentMark)) return;
  if (const TabSplit pair = SplitAtTab(line); pair.Found) {
    Overrides.SetValue(pair.Key, pair.Value);
    OverrideIds.Add(kNoId);
  }
}

void TBVCustomTrans::ClearOverrides() {
  Overrides.Clear();
  OverrideIds.Clear();
}

void TBVCustomTrans::AttachTextId(std::wstring_view key, int id) {
  if (const int index = Overrides.FindKey(key); index >= 0) OverrideIds.Put(index, id);
}

std::optional<std::wstring> TBVCustomTrans::LookupCustomText(int id) const {
  const int index = OverrideIds.IndexOf(id);
  if (index < 0 || id == kNoId) return std::nullopt;
  const std::wstring& replacement = Overrides.GetItem(index).Value;
  return replacement == kBlankReplacement ? L" " : replacement;
}

}  // namespace bv
