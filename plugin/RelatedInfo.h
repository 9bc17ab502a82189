// The entries of related information, whose sizes follow the host's tree-image window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FlagSet.h"

namespace bv {

class TKivConfig;

// The name under which the host registers that window.
inline constexpr std::wstring_view kTreeImageWindow = L"TREEIMAGEVIEWWINDOW";

enum class RelatedInfoFlag : std::uint8_t {
  ShownInAuthoring = 0,
  VisibleByDefault = 1,
  // The places where an entry can show. Each is switched on by the attribute of its name.
  EmbedVisible = 3,
  EmbedOrderDetail = 4,
  FlyerVisible = 5,
  BesidePartsList = 6,
  HiddenInViewer = 7,
};
using RelatedInfoFlags = FlagSet<RelatedInfoFlag, std::uint8_t>;

struct TRelatedInfoEntry {
  std::wstring Name;
  std::wstring ConfigKey;
  RelatedInfoFlags Flags;
  // Of the tree-image window; used when in 1 to 100.
  int HeightPercent = 0;
  int WidthPercent = 0;
  int Width = 0;
  int Height = 0;
};

void EndRelatedInfo();

std::vector<std::unique_ptr<TRelatedInfoEntry>>& RelatedInfoEntries();
// Throws EListError for an index outside the list.
TRelatedInfoEntry& GetRelatedInfoEntry(int index);

// Whether this edition shows the entry: at the first place among `requested`, or without one in general.
bool RelatedInfoVisible(TKivConfig& config, const TRelatedInfoEntry& entry, RelatedInfoFlags requested);
// The first visible entry of that name that has all the `requested` flags; null when there is none.
TRelatedInfoEntry* FindRelatedInfoEntry(TKivConfig& config, std::wstring_view name, RelatedInfoFlags requested);

inline void SetRelatedInfoHeight(TRelatedInfoEntry& entry, int height) { entry.Height = height; }
inline void SetRelatedInfoWidth(TRelatedInfoEntry& entry, int width) { entry.Width = width; }

// Gives the embedded parts list its share of the tree-image window's restored size.
void AdjustRelatedInfoSizes();

}  // namespace bv
