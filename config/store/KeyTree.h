// Walking and copying a subtree of keys, for whatever reads and writes like IKivConfigNat. Nothing here recurses.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "config/store/KeyPath.h"
#include "config/store/KivConfigIntf.h"
#include "config/store/KivConfigStore.h"
#include "foundation/_4string.h"

namespace bv {

// Parts an attribute's name from its value in the lines of ReadAttributeList.
inline constexpr wchar_t kAttributeLineSeparator = L'|';

// Calls `visit` with the path of `key` and of each descendant, in order and each before its own; the sub-keys of a
// path for which it returns false are passed over. A name that repeats leads to the same key again, which is visited
// but not entered a second time.
template <class Config, class Visit>
void WalkKeys(Config& config, std::wstring_view key, Visit visit) {
  struct Stop {
    std::wstring Path;
    bool First;
  };
  std::vector<Stop> pending{{std::wstring(key), true}};
  TWideStringList names;
  while (!pending.empty()) {
    const Stop stop = std::move(pending.back());
    pending.pop_back();
    if (!visit(stop.Path) || !stop.First) continue;

    config.ReadSubKeys(stop.Path, names);
    std::unordered_set<std::wstring_view> seen;
    for (const std::wstring& name : names) {
      // The path of an empty name is that of the key itself.
      pending.push_back({SubKeyPath(stop.Path, name), !name.empty() && seen.insert(name).second});
    }
    std::reverse(pending.end() - names.Count(), pending.end());
  }
}

// ReadAllSubKeys in terms of ReadSubKeys.
template <class Config>
void ListDescendants(Config& config, std::wstring_view key, TWideStringList& list) {
  const std::size_t prefix_length = SubKeyPath(key, {}).size();
  TWideStringList paths;
  WalkKeys(config, key, [&](std::wstring_view path) {
    if (path.size() > prefix_length) paths.Add(path.substr(prefix_length));
    return true;
  });
  FillList(list, std::move(paths));
}

// Deletes the sub-keys of `key` in `target`, then writes the typed values and the attributes of the source's subtree.
// The source is read first, so nothing is lost when that fails, when it holds a value of a type that does not exist
// (BVException), or when both reach the same settings.
template <class Source, class Target>
void CopyKeys(Source& source, Target& target, std::wstring_view key) {
  struct Content {
    std::wstring Path;
    RawData Data;
    TWideStringList Attributes;
  };
  std::vector<Content> contents;
  WalkKeys(source, key, [&](const std::wstring& path) {
    Content& content = contents.emplace_back(Content{path, source.ReadRawData(path)});
    if (content.Data.Typed) CheckValueType(content.Data.Type);
    source.ReadAttributeList(path, content.Attributes);
    return true;
  });

  target.WriteSubKeys(key, {});
  for (const auto& [path, data, attributes] : contents) {
    if (data.Typed) target.WriteRawData(path, data.Type, data.Value);
    for (const std::wstring& line : attributes) {
      target.WriteAttribute(path, WideTextBefore(line, kAttributeLineSeparator),
                            WideTextAfter(line, kAttributeLineSeparator));
    }
  }
}

}  // namespace bv
