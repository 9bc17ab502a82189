#include "config/files/UserCfgFile.h"

#include <algorithm>

#include "config/files/KivConfigFastDomXml.h"
#include "config/store/KeyPath.h"
#include "config/store/KeyTree.h"
#include "config/store/UpdateBracket.h"
#include "platform/core/Numbers.h"

namespace bv {
namespace {

constexpr std::wstring_view kPrescribedKeys[] = {
    L"USER\\DeleteLocal",      L"USER\\Bestellung",       L"USER\\BestellAdressen",
    L"USER\\Update\\Download", L"USER\\ShowItemsOnImage", L"USER\\Preis",
};

ScopedComponent<TKivConfigXMLFast> OpenDocument(std::wstring_view file_name) {
  auto document = CreateScoped<TKivConfigXMLFast>();
  document->SetFileName(file_name);
  return document;
}

// How many keys the document holds, counting no further than `limit`.
int CountKeys(const TKivConfigXMLFast& document, int limit) {
  int found = -1;  // the root is no key of its own
  WalkKeys(document, L"", [&](std::wstring_view /*path*/) { return ++found < limit; });
  return std::min(found, limit);
}

void CopySerialNumberFilters(TKivConfigXMLFast& source, TKivConfigXMLFast& target) {
  const auto copy_bool = [&](const std::wstring& key) {
    const bool value = source.ReadBool(key, false);
    target.WriteBool(key, value);
    return value;
  };
  const auto copy_list = [&](const std::wstring& key) {
    TWideStringList list;
    source.ReadStringList(key, list);
    target.WriteStringList(key, list);
  };

  // A count beyond the keys of the whole file cannot be of filters that it describes: that is damage, and copying so
  // far would fill the user file with defaults until memory runs out.
  const int stated = source.ReadIntegerAttribute(L"DATABASE\\SNRFilter", L"Count", 0);
  const int count = stated > 0 ? CountKeys(source, stated) : 0;
  for (int i = 0; i < count; ++i) {
    const std::wstring filter = L"USER\\SNRFilter\\Filter" + IntToStr(i);
    // The setting of a filter that the user can see is the user's.
    if (copy_bool(PartPath(filter, L"FilterHidden"))) {
      copy_bool(PartPath(filter, L"FilterAktiv"));
      copy_list(PartPath(filter, L"FilterValue"));
    }
    copy_list(PartPath(filter, L"FilterPreValues"));
    copy_list(PartPath(filter, L"FilterLookupValues"));
  }
}

}  // namespace

void CreateUserFile(std::wstring_view user_file, std::wstring_view template_file) {
  const auto source = OpenDocument(template_file);
  const auto user = OpenDocument(user_file);
  // Opening the bracket creates the file.
  UpdateBracket bracket(*user);
  if (source->IsLoaded()) user->CopyKeyFrom(*source, kUserKey);
}

void UpdateUserFile(std::wstring_view user_file, std::wstring_view main_file) {
  const auto source = OpenDocument(main_file);
  if (!source->IsLoaded()) return;
  const auto user = OpenDocument(user_file);
  UpdateBracket bracket(*user);
  for (const std::wstring_view key : kPrescribedKeys) user->CopyKeyFrom(*source, key);
  CopySerialNumberFilters(*source, *user);
}

bool CompleteUserFile(std::wstring_view user_file, std::wstring_view template_file) {
  const auto source = OpenDocument(template_file);
  if (!source->IsLoaded()) return false;
  const auto user = OpenDocument(user_file);
  UpdateBracket bracket(*user);

  TWideStringList wanted;
  source->ReadAllSubKeys(kUserKey, wanted);
  bool added = false;
  for (const std::wstring& path : wanted) {
    const std::wstring key = SubKeyPath(kUserKey, path);
    // A key that has just come along with its parent needs no copy of its own.
    if (user->KeyExists(key)) continue;
    user->CopyKeyFrom(*source, key);
    added = true;
  }
  CopySerialNumberFilters(*source, *user);
  return added;
}

}  // namespace bv
