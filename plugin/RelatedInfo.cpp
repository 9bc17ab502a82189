#include "plugin/RelatedInfo.h"

#include <algorithm>

#include "platform/core/Exception.h"
#include "plugin/Plugin_MainWindow.h"

namespace bv {
namespace {

using enum RelatedInfoFlag;

constexpr std::pair<RelatedInfoFlag, std::wstring_view> kPlaceAttributes[] = {
    {EmbedVisible, L"EmbedVisible"},
    {EmbedOrderDetail, L"EmbedOrderDetail"},
    {FlyerVisible, L"FlyerVisible"},
    {BesidePartsList, L"BesidePartsList"},
};

constexpr int kWholePercent = 100;
constexpr int kLeastSize = 100;

constinit Global<std::vector<std::unique_ptr<TRelatedInfoEntry>>> entries;

// `present` unless `percent` is in use.
int ShareOf(int window_size, int percent, int present) {
  if (percent < 1 || percent > kWholePercent) return present;
  return std::max(kLeastSize, window_size / kWholePercent * percent);
}

}  // namespace

void EndRelatedInfo() { entries.Destroy(); }

std::vector<std::unique_ptr<TRelatedInfoEntry>>& RelatedInfoEntries() { return entries.GetOrCreate(); }

TRelatedInfoEntry& GetRelatedInfoEntry(int index) {
  return *RelatedInfoEntries()[CheckIndex(index, RelatedInfoEntries().size())];
}

bool RelatedInfoVisible(TKivConfig& config, const TRelatedInfoEntry& entry, RelatedInfoFlags requested) {
  if (config.GetKorrinIstRunning() ? !entry.Flags.Has(ShownInAuthoring) : entry.Flags.Has(HiddenInViewer)) return false;
  const std::wstring& key = entry.ConfigKey;
  for (const auto& [place, attribute] : kPlaceAttributes) {
    if (requested.Has(place)) return config.ReadBoolAttribute(key, attribute, false);
  }
  const bool by_default = entry.Flags.Has(VisibleByDefault);
  if (key.find(L"DATABASE\\RelatedInfo") != key.npos || key.starts_with(L"Plugin\\RelatedInfo\\")) {
    return config.ReadBoolAttribute(key, L"Visible", by_default);
  }
  return config.ReadBool(key, by_default);
}

TRelatedInfoEntry* FindRelatedInfoEntry(TKivConfig& config, std::wstring_view name, RelatedInfoFlags requested) {
  for (const auto& entry : RelatedInfoEntries()) {
    if (entry->Name == name && entry->Flags.HasAll(requested) && RelatedInfoVisible(config, *entry, requested)) {
      return entry.get();
    }
  }
  return nullptr;
}

void AdjustRelatedInfoSizes() {
  WINDOWPLACEMENT placement{.length = sizeof placement};
  if (!GetWindowPlacement(FormDllMainWindow().FindHostWindow(kTreeImageWindow), &placement)) return;
  TRelatedInfoEntry* entry =
      FindRelatedInfoEntry(PluginConfig(), L"DATABASE\\RelatedInfo\\Stueckliste", {EmbedVisible});
  if (!entry) return;
  const SIZE window = RectSize(placement.rcNormalPosition);
  SetRelatedInfoHeight(*entry, ShareOf(window.cy, entry->HeightPercent, entry->Height));
  SetRelatedInfoWidth(*entry, ShareOf(window.cx, entry->WidthPercent, entry->Width));
}

}  // namespace bv
