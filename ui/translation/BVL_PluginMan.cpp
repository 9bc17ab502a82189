#include "ui/translation/BVL_PluginMan.h"

#include <algorithm>

#include "foundation/_4FileSearch.h"
#include "foundation/_4Files.h"
#include "foundation/_4Paths.h"
#include "foundation/_4StringLists.h"
#include "foundation/_4Versions.h"
#include "platform/core/Numbers.h"
#include "platform/core/Property.h"
#include "ui/dialogs/BVDialogs.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv {
namespace {

constexpr std::string_view kGerman = "DE";
constexpr std::string_view kEnglish = "EN";
constexpr std::wstring_view kMissingInEnglish = L"EN?";
constexpr std::size_t kMaxExtensionLength = 3;
constexpr int kUnknownId = -1;

bool IsHiddenOrSystem(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
}

}  // namespace

void TBVLPluginManager::SetExtension(std::string_view extension) {
  if (extension.empty() || extension.size() > kMaxExtensionLength) {
    throw Exception(L"Extension must be between 1 and 3 characters");
  }
  extension_ = extension;
}

const Property* TBVLPluginManager::FindProperty(std::string_view name) const {
  using Self = TBVLPluginManager;
  static constexpr Property kPublished[] = {
      Publish<&Self::GetExtension, &Self::SetExtension>("Extension"),
      Publish<&Self::FileName>("FileName"),
      Publish<&Self::Version>("Version"),
      Publish<&Self::Offset>("Offset"),
  };
  return LookUpProperty(kPublished, name, TComponent::FindProperty(name));
}

void TBVLPluginManager::LoadLanguagePlugins() {
  DoBeforeLoading();
  const std::wstring folder = GetExeDir() + L'\\';
  const auto name_of = [this](std::wstring_view language) {
    return Concat({AnsiToWide(FileName), L"lang_", language, L".", AnsiToWide(GetExtension())});
  };

  // A German library that cannot be read gets its message box below, like any other.
  IgnoreErrors([&] {
    if (const std::wstring german = folder + name_of(L"de"); UniFileExists(german)) {
      ReferenceVersion = GetFileVersionString(german);
    }
  });

  TWideStringList file_names;
  FindFilesByMode(file_names, folder, name_of(L"*"), FileSearchMode::FolderRelative);
  for (const std::wstring& file_name : file_names) {
    if (!IsHiddenOrSystem(folder + file_name) && DoBeforeLoad(WideToAnsi(file_name))) LoadReportingErrors(file_name);
  }
  DoAfterLoading();
}

void TBVLPluginManager::LoadReportingErrors(std::wstring_view file_name) {
  try {
    LoadLanguagePlugin(file_name);
    DoAfterLoad(WideToAnsi(file_name));
  } catch (const std::exception& error) {
    ShowExceptionMessage(error);
  } catch (...) {
    ShowErrorMessage(Concat({L"Error loading Plug-in \"", file_name, L"\""}));
  }
}

void TBVLPluginManager::LoadLanguagePlugin(std::wstring_view file_name) {
  auto plugin = std::make_unique<TBVLPlugin>();
  plugin->LoadFromFile(file_name);
  const std::wstring version = plugin->GetFileVersion();
  if (ReferenceVersion.empty()) ReferenceVersion = version;
  if (version == ReferenceVersion) plugins_.push_back(std::move(plugin));
}

void TBVLPluginManager::DoBeforeLoading() { Fire(OnBeforeLoading, *this); }

void TBVLPluginManager::DoAfterLoading() { Fire(OnAfterLoading, *this); }

bool TBVLPluginManager::DoBeforeLoad(std::string_view file_name) {
  bool allow_load = true;
  Fire(OnBeforeLoad, *this, file_name, allow_load);
  return allow_load;
}

void TBVLPluginManager::DoAfterLoad(std::string_view file_name) { Fire(OnAfterLoad, *this, file_name); }

TBVLPlugin& TBVLPluginManager::GetPlugin(int index) const {
  if (index < 0 || index >= PluginCount()) throw Exception(L"Invalid index");
  return *plugins_[index];
}

void TBVLPluginManager::DeletePlugin(int index) {
  plugins_.erase(plugins_.begin() + CheckIndex(index, plugins_.size()));
}

void TBVLPluginManager::ClearPlugins() { plugins_.clear(); }

TBVLPlugin* TBVLPluginManager::FindPluginByCode(std::string_view code) const {
  const auto found = std::ranges::find_if(plugins_, [code](const auto& plugin) { return SameText(plugin->SPK, code); });
  return found == plugins_.end() ? nullptr : found->get();
}

bool TBVLPluginManager::HasLanguage(std::string_view code) const { return FindPluginByCode(code) != nullptr; }

int TBVLPluginManager::GetMaxEntryOf(std::string_view code) const {
  const TBVLPlugin* plugin = FindPluginByCode(code);
  return plugin ? plugin->MaxEntry : 0;
}

int TBVLPluginManager::GetTextId(std::wstring_view /*language*/, std::wstring_view key) {
  if (TextIdMap.empty()) BuildTextIdMap();
  const auto found = TextIdMap.find(key);
  return found == TextIdMap.end() ? kUnknownId : found->second;
}

void TBVLPluginManager::BuildTextIdMap() {
  const int count = std::min(GetMaxEntryOf(kGerman), kLastStringId);
  if (count >= Offset) Offset *= 2;
  for (int id = 1; id <= count; ++id) {
    const std::wstring key = GetLanguageTextRaw(kGerman, Offset + id).value_or(L"");
    TextIdMap[key] = id;
    AttachTextIdToAll(key, id);
  }
}

void TBVLPluginManager::AttachTextIdToAll(std::wstring_view key, int id) {
  for (const auto& plugin : plugins_) plugin->CustomTrans.AttachTextId(key, id);
}

std::wstring TBVLPluginManager::GetLanguageText(std::string_view language, int id) const {
  const TBVLPlugin* plugin = FindPluginByCode(language);
  std::wstring text = plugin ? plugin->GetTextById(id) : AnsiToWide(language) + L"??";
  if (!text.ends_with(L'?') || !IsMissingText(text, AnsiToWide(language))) return text;

  if (const TBVLPlugin* english = FindPluginByCode(kEnglish)) {
    std::wstring substitute = english->GetTextById(id);
    if (!substitute.starts_with(kMissingInEnglish)) return substitute;
  }
  return text;
}

std::optional<std::wstring> TBVLPluginManager::GetLanguageTextRaw(std::string_view language, int id) const {
  const TBVLPlugin* plugin = FindPluginByCode(language);
  if (!plugin) return std::nullopt;
  return plugin->GetTextById(id);
}

TStringList TBVLPluginManager::GetLanguageCodes() const {
  TStringList codes;
  for (const auto& plugin : plugins_) codes.Add(plugin->SPK);
  return codes;
}

TWideStringList TBVLPluginManager::GetLanguageCodesW() const {
  TWideStringList codes;
  for (const auto& plugin : plugins_) codes.Add(AnsiToWide(plugin->SPK));
  return codes;
}

std::string TBVLPluginManager::GetLanguageCodesText() const { return JoinAnsiStrings(GetLanguageCodes(), ","); }

TWideStringList TBVLPluginManager::GetLanguageDescriptions() const {
  TWideStringList lines;
  for (const auto& plugin : plugins_) {
    lines.Add(Concat({AnsiToWide(plugin->SPK), L"|", plugin->FullName, L"|", IntToStr(plugin->SpkId), L"|",
                      LowerCase(AnsiToWide(plugin->FileName()))}));
  }
  return lines;
}

}  // namespace bv
