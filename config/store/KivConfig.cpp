#include "config/store/KivConfig.h"

#include <typeinfo>

#include "config/catalogue/KIVDataBaseDescription.h"
#include "config/store/KivConfigStore.h"
#include "foundation/UnicodeHelper.h"

namespace bv {
namespace {

constexpr std::wstring_view kValidAttribute = L"Valid";
constexpr std::wstring_view kValidValue = L"true";

std::wstring VariantKey(std::wstring_view key, std::wstring_view variant) {
  return Concat({L"Variants\\", variant, L"\\", key});
}

}  // namespace

TKivConfig::TKivConfig()
    : DescriptionCache(std::make_unique<TStuecklistenDescriptionCache>()), RegistryBase(L"SOFTWARE\\Brenvik\\Korrin") {
  SetTimeStampLogFile(true);
}

TKivConfig::~TKivConfig() = default;

void TKivConfig::AfterConstruction() {
  TComponent::AfterConstruction();
  if (typeid(*this) == typeid(TKivConfig)) {
    MessageBoxWide(nullptr, L"TKivConfig darf nicht direkt erzeugt werden", L"TKivConfig", MB_OK);
  }
}

void TKivConfig::BeforeDestruction() {
  Store = nullptr;
  TComponent::BeforeDestruction();
}

void TKivConfig::SetTimeStampLogFile(bool value) {
  RegWideSetDefault(HKEY_CURRENT_USER, RegistryBase, {});
  RegWriteDword(HKEY_CURRENT_USER, RegistryBase, L"TimeStampLogFile", value ? 1 : 0);
}

IKivConfigNat& TKivConfig::RequireStore() const {
  if (!Store) throw EInvalidOperation(L"Programmfehler: Das Konfigurationsobjekt hat keinen Speicher");
  return *Store;
}

int TKivConfig::Refresh() {
  DescriptionCache->Clear();
  IKivConfigNat& store = RequireStore();
  const int result = store.Refresh();
  store.SetChangeId(store.GetCurrentChangeId());
  return result;
}

bool TKivConfig::SetMainConfigFile(std::wstring_view file_name, bool raise_on_error) {
  const bool mounted = RequireStore().SetMainConfigFile(file_name, raise_on_error);
  Refresh();
  return mounted;
}

void TKivConfig::BeginChange() {
  if (auto* store = dynamic_cast<TKivConfigStore*>(Store)) store->BeginChange();
}

void TKivConfig::EndChange() {
  if (auto* store = dynamic_cast<TKivConfigStore*>(Store)) store->EndChange();
}

void TKivConfig::CopyFrom(TKivConfig& source, std::wstring_view key) {
  UpdateBracket bracket(*this);
  RequireStore().CopyFrom(source, key);
}

std::wstring TKivConfig::MapKeyForRead(std::wstring_view key) {
  if (!ReadVariant.empty()) {
    std::wstring mapped = VariantKey(key, ReadVariant);
    if (HasAttributeOnPath(mapped, kValidAttribute, kValidValue)) return mapped;
  }
  return std::wstring(key);
}

std::wstring TKivConfig::MapKeyForWrite(std::wstring_view key) {
  if (WriteVariant.empty()) return std::wstring(key);
  std::wstring mapped = VariantKey(key, WriteVariant);
  if (!HasAttributeOnPath(mapped, kValidAttribute, kValidValue)) MarkVariantValid(key, WriteVariant);
  return mapped;
}

void TKivConfig::MarkVariantValid(std::wstring_view key, std::wstring_view variant) {
  RequireStore().WriteAttribute(VariantKey(key, variant), kValidAttribute, kValidValue);
}

}  // namespace bv
