/*
 * Builds the richer operations of a store on the few basic ones that a derived store supplies,
 * such as ReadString, WriteString, ReadAttribute and GetFileForKey. Numbers and typed attributes
 * travel as text, a font as six values below one sub-key, and file names are made relative on
 * writing and absolute on reading against the same base folder. Operations that write several
 * values hold a OneChange, so that a store can take them as one change. The user's folders are
 * derived from settings of the store itself.
 */
#include "config/store/KivConfigStore.h"

#include "config/store/ConfigText.h"
#include "config/store/KeyTree.h"
#include "config/store/KivConfig.h"
#include "config/store/UpdateBracket.h"
#include "foundation/BVException.h"
#include "foundation/SpecialFolders.h"
#include "foundation/_4Paths.h"
#include "platform/core/Exception.h"
#include "platform/graphics/Font.h"

namespace bv {
namespace {

constexpr std::wstring_view kFontCharSet = L"TFont\\CharSet";
constexpr std::wstring_view kFontColor = L"TFont\\Color";
constexpr std::wstring_view kFontName = L"TFont\\Name";
constexpr std::wstring_view kFontPitch = L"TFont\\Pitch";
constexpr std::wstring_view kFontSize = L"TFont\\Size";
constexpr std::wstring_view kFontStyle = L"TFont\\Style";

// The stored mask is the set's own.
constexpr TFontStyles kAllFontStyles{fsBold, fsItalic, fsUnderline, fsStrikeOut};
// The style is stored as a number, so these positions are part of the file format: bold with
// underline is 1 + 4 = 5. Renumbering the styles would change the meaning of fonts already stored.
static_assert(fsBold == 0 && fsItalic == 1 && fsUnderline == 2 && fsStrikeOut == 3);

constexpr int kFallbackFontSize = 8;
// The length of a drive such as "C:", which GetUserCfgDir cuts off.
constexpr std::size_t kDriveLength = 2;

void SetFallbackFont(TFont& font) {
  font.SetCharset(DEFAULT_CHARSET);
  font.SetColor(clBlack);
  font.SetName(L"Arial");
  font.SetPitch(fpDefault);
  font.SetSize(kFallbackFontSize);
}

}  // namespace

// The enumeration has a fixed underlying type, so a cast can produce a value such as 7 that names
// no type; it is stopped here before it is stored.
void CheckValueType(ValueType type) {
  if (!IsValueType(type)) throw BVException(L"Unbekannter Typ in TKivConfigXMLFast.WriteRawData");
}

void RaiseNameNotAllowed(std::wstring_view name) {
  throw BVException(Concat({L"\"", name, L"\" ist als Name in einer Konfigurationsdatei nicht zulässig"}));
}

// The sorted flag goes to the new items before they replace the old ones, since the assignment
// would otherwise lose what the caller had set.
void FillList(TWideStringList& list, TWideStringList items) {
  items.SetSorted(list.Sorted());
  list = std::move(items);
}

// For the operation "ClearFiles" in the place "Plugin" the text is "Funktion: ClearFiles kann in
// Plugin nicht verwendet werden".
void TKivConfigStore::Refuse(std::wstring_view operation) const {
  throw Exception(Concat({L"Funktion: ", operation, L" kann in ", place_, L" nicht verwendet werden"}));
}

std::wstring TKivConfigStore::GetChangeId() { return ChangeId; }

void TKivConfigStore::SetChangeId(std::wstring_view id) { ChangeId = id; }

// Keys

void TKivConfigStore::DeleteSubKeys(std::wstring_view key) { WriteSubKeys(key, {}); }

void TKivConfigStore::ReadAllSubKeys(std::wstring_view key, TWideStringList& list) {
  ListDescendants(*this, key, list);
}

void TKivConfigStore::CopyFrom(TKivConfig& source, std::wstring_view key) {
  // A source that merely forwards to this store would be copied onto itself, so there is nothing
  // to do, and no change is opened.
  if (source.ForwardsTo(*this)) return;
  OneChange change(*this);
  CopyKeys(source, *this, key);
}

// Numbers and typed attributes

long double TKivConfigStore::ReadFloat(std::wstring_view key, long double default_value) {
  // The default is needed twice: as text for a missing key, and as a number for a stored text that
  // is not one.
  return FloatOr(ReadString(key, FloatText(default_value)), default_value);
}

void TKivConfigStore::WriteFloat(std::wstring_view key, long double value) { WriteString(key, FloatText(value)); }

int TKivConfigStore::ReadIntegerAttribute(std::wstring_view key, std::wstring_view name, int default_value) {
  // A missing attribute reads as empty text, which is no integer and so gives the default. The
  // Boolean and floating-point reads below work in the same way.
  return IntegerOr(ReadAttribute(key, name), default_value);
}

void TKivConfigStore::WriteIntegerAttribute(std::wstring_view key, std::wstring_view name, int value) {
  WriteAttribute(key, name, IntToStr(value));
}

bool TKivConfigStore::ReadBoolAttribute(std::wstring_view key, std::wstring_view name, bool default_value) {
  return BoolOr(ReadAttribute(key, name), default_value);
}

void TKivConfigStore::WriteBoolAttribute(std::wstring_view key, std::wstring_view name, bool value) {
  WriteAttribute(key, name, BoolToWideStr(value));
}

long double TKivConfigStore::ReadFloatAttribute(std::wstring_view key, std::wstring_view name,
                                                long double default_value) {
  return FloatOr(ReadAttribute(key, name), default_value);
}

void TKivConfigStore::WriteFloatAttribute(std::wstring_view key, std::wstring_view name, long double value) {
  WriteAttribute(key, name, FloatText(value));
}

// Fonts

void TKivConfigStore::WriteFont(std::wstring_view key, const TFont& font) {
  OneChange change(*this);
  WriteInteger(PartPath(key, kFontCharSet), font.Charset());
  WriteString(PartPath(key, kFontColor), ColorToString(font.Color()));
  WriteString(PartPath(key, kFontName), font.Name());
  WriteInteger(PartPath(key, kFontPitch), font.Pitch());
  WriteInteger(PartPath(key, kFontSize), font.Size());
  WriteInteger(PartPath(key, kFontStyle), static_cast<int>(font.Style().Bits()));
}

// The font is first filled completely, then each stored value replaces its part. Every read takes
// the present state as its default, so a partly stored font keeps the remaining parts of the
// default font.
void TKivConfigStore::ReadFont(std::wstring_view key, TFont& font, const TFont* default_font) {
  if (default_font) {
    font = *default_font;
  } else {
    SetFallbackFont(font);
  }
  font.SetCharset(static_cast<std::uint8_t>(ReadInteger(PartPath(key, kFontCharSet), font.Charset())));
  const std::wstring color = ReadString(PartPath(key, kFontColor), ColorToString(font.Color()));
  // A text that names no colour leaves the colour as it is.
  font.SetColor(TryStringToColor(color).value_or(font.Color()));
  font.SetName(ReadString(PartPath(key, kFontName), font.Name()));
  const int pitch = ReadInteger(PartPath(key, kFontPitch), font.Pitch());
  // A number outside the enumeration is dropped before the cast, and the pitch set above stays.
  if (pitch >= fpDefault && pitch <= fpFixed) font.SetPitch(static_cast<TFontPitch>(pitch));
  font.SetSize(ReadInteger(PartPath(key, kFontSize), font.Size()));
  const int style = ReadInteger(PartPath(key, kFontStyle), static_cast<int>(font.Style().Bits()));
  // Bits beyond the four known styles are masked out: a stored 21 = 16 + 4 + 1 becomes 5, bold and
  // underline.
  font.SetStyle(TFontStyles::FromBits(style) & kAllFontStyles);
}

// File names

std::wstring TKivConfigStore::BaseFolder(std::wstring_view key) {
  // An explicitly set root folder wins over the folder of the file that serves the key.
  std::wstring folder = GetRootDirectoryForWriteFileName();
  if (folder.empty()) folder = UniExtractFilePath(GetFileForKey(key));
  // The single backslash at the end lets names be appended directly, and keeps the prefix test in
  // MakeRelativeFileName from taking "D:\Data2\x" for a file below "D:\Data".
  return ExcludeTrailingSlashes(folder) + L'\\';
}

std::wstring TKivConfigStore::MakeAbsoluteFileName(std::wstring_view key, std::wstring_view file_name) {
  // An empty name stays empty; otherwise an unset file name would turn into the name of the
  // folder.
  if (file_name.empty() || IsAbsolutePath(file_name)) return std::wstring(file_name);
  return Concat({BaseFolder(key), file_name});
}

std::wstring TKivConfigStore::MakeRelativeFileName(std::wstring_view key, std::wstring_view file_name) {
  const std::wstring folder = BaseFolder(key);
  // The comparison ignores case: with the folder "C:\Cfg\" the name "c:\cfg\a\b.ini" becomes
  // "a\b.ini". A name outside the folder is kept whole, and MakeAbsoluteFileName later returns an
  // absolute one unchanged.
  if (SameText(file_name.substr(0, folder.size()), folder)) file_name.remove_prefix(folder.size());
  return std::wstring(file_name);
}

std::wstring TKivConfigStore::ReadFileName(std::wstring_view key, std::wstring_view default_value) {
  // The default passes through the same step, so a relative default also comes back absolute.
  return MakeAbsoluteFileName(key, ReadString(key, default_value));
}

void TKivConfigStore::ReadFileNameList(std::wstring_view key, TWideStringList& list) {
  ReadStringList(key, list);
  TWideStringList absolute;
  for (const std::wstring& file_name : list) absolute.Add(MakeAbsoluteFileName(key, file_name));
  // In a sorted list the full names may fall in another order than the stored ones, so the items
  // are replaced as a whole and sorted anew.
  FillList(list, std::move(absolute));
}

void TKivConfigStore::WriteFileName(std::wstring_view key, std::wstring_view file_name) {
  WriteString(key, MakeRelativeFileName(key, file_name));
}

void TKivConfigStore::WriteFileNameList(std::wstring_view key, const TWideStringList& list) {
  TWideStringList relative;
  for (const std::wstring& file_name : list) relative.Add(MakeRelativeFileName(key, file_name));
  WriteStringList(key, relative);
}

// The user's folders

bool TKivConfigStore::GetUseLocalPath() { return ReadBool(L"INSTALL\\USELOCALPATH", false); }

std::wstring TKivConfigStore::PersonalDataDir() { return GetPersonalDataDir(GetMyDocumentsDir(), GetUseLocalPath()); }

std::wstring TKivConfigStore::GetUserDataDir() { return ExcludeTrailingSlashes(PersonalDataDir()); }

// Puts the installation folder, without its drive, below the personal data folder. With "C:\Docs"
// as that folder, "D:\App\" gives "C:\Docs\App", and so does plain "App", for which the backslash
// is inserted. An empty setting gives the personal data folder itself.
std::wstring TKivConfigStore::GetUserCfgDir() {
  const std::wstring base = PersonalDataDir();
  std::wstring install_dir = ReadString(L"INSTALL\\INSTDIR", L"Brenvik");
  if (!ExtractFileDrive(install_dir).empty()) install_dir.erase(0, kDriveLength);
  return ExcludeTrailingSlashes(Concat({base, install_dir.starts_with(L'\\') ? L"" : L"\\", install_dir}));
}

}  // namespace bv
