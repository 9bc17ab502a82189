#include "config/files/FastBVKReader.h"

#include <algorithm>
#include <unordered_map>

#include "config/files/BVKParser.h"
#include "config/files/BVKWriter.h"
#include "config/store/KeyPath.h"
#include "config/store/KivConfigStore.h"
#include "foundation/BVException.h"
#include "foundation/_4Arrays.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

constexpr std::wstring_view kRootTag = L"BRENVIK";

// Splits the first name off `path`.
std::wstring_view TakeName(std::wstring_view& path) {
  const std::wstring_view name = path.substr(0, path.find(kKeySeparator));
  path.remove_prefix(std::min(name.size() + 1, path.size()));
  return name;
}

void CheckName(std::wstring_view name) {
  if (!IsXmlName(name)) RaiseNameNotAllowed(name);
}

void CheckTag(std::wstring_view tag) {
  if (tag.empty()) RaiseEmptyTag();
  CheckName(tag);
}

// Throws unless the path, and `levels_below` more, can be created.
void CheckPath(std::wstring_view path, int levels_below = 0) {
  int depth = levels_below;
  for (; !path.empty(); ++depth) CheckTag(TakeName(path));
  if (depth > kMaxElementDepth) throw BVException(L"Der Konfigurationsschlüssel ist zu tief verschachtelt");
}

}  // namespace

TBVKConnector::~TBVKConnector() {
  // The tree goes with its memory.
  if (loaded_memory_) loaded_memory_->Abandon();
}

void TBVKConnector::Clear() { root_ = TBVKNodeElement::Create(kRootTag); }

bool TBVKConnector::Load(std::string_view bytes, TWideStringList& messages, std::wstring_view file_name) {
  messages.Clear();
  auto memory = std::make_unique<TBlockArena>();
  ParsedBVK parsed = ParseBVK(bytes, *memory);
  if (!parsed.Root) {
    messages.Add(Concat({parsed.Error, L" in ", file_name}));
    return false;
  }
  if (loaded_memory_) loaded_memory_->Abandon();
  root_ = std::move(parsed.Root);
  loaded_memory_ = std::move(memory);
  return true;
}

bool TBVKConnector::LoadFromStream(TStream& stream, TWideStringList& messages, std::wstring_view file_name) {
  return Load(stream.ReadToEnd(), messages, file_name);
}

std::string TBVKConnector::Saved() const { return FormatBVK(*root_); }

void TBVKConnector::SaveToStream(TStream& stream) const { stream.Write(Saved()); }

TBVKNodeElement* TBVKConnector::FindElement(std::wstring_view path) const {
  TBVKNodeElement* element = root_.get();
  while (element && !path.empty()) element = element->FindChild(TakeName(path));
  return element;
}

TBVKConnector::Lookup TBVKConnector::FindOrCreateElement(std::wstring_view path, bool create) {
  TBVKNodeElement* element = FindElement(path);
  if (element || !create) return {element};

  CheckPath(path);
  element = root_.get();
  while (!path.empty()) {
    const std::wstring_view name = TakeName(path);
    TBVKNodeElement* child = element->FindChild(name);
    element = child ? child : &element->NewChild(name);
  }
  return {element, true};
}

void TBVKConnector::DeleteElement(std::wstring_view path) {
  TBVKNodeElement* element = FindElement(path);
  if (!element) return;
  if (element->Parent()) {
    element->Parent()->RemoveChild(*element);
  } else {
    element->Clear();
  }
}

std::wstring_view TBVKConnector::GetElementText(std::wstring_view path, std::wstring_view default_text) const {
  const TBVKNodeElement* element = FindElement(path);
  return element ? element->Text : default_text;
}

bool TBVKConnector::SetElementText(std::wstring_view path, std::wstring_view text) {
  const auto [element, created] = FindOrCreateElement(path, true);
  return AssignIfChanged(element->Text, text) || created;
}

void TBVKConnector::ClearElementText(std::wstring_view path) {
  if (TBVKNodeElement* element = FindElement(path)) element->Text.clear();
}

std::optional<std::wstring_view> TBVKConnector::GetAttribute(std::wstring_view path, std::wstring_view name) const {
  const TBVKNodeElement* element = FindElement(path);
  const std::pmr::wstring* value = element ? element->FindAttribute(name) : nullptr;
  if (!value) return std::nullopt;
  return *value;
}

bool TBVKConnector::SetAttribute(std::wstring_view path, std::wstring_view name, std::wstring_view value) {
  CheckName(name);
  return FindOrCreateElement(path, true).Element->SetAttribute(name, value);
}

void TBVKConnector::DeleteAttribute(std::wstring_view path, std::wstring_view name) {
  if (TBVKNodeElement* element = FindElement(path)) element->RemoveAttribute(name);
}

void TBVKConnector::GetAttributes(std::wstring_view path, TMapStrToStr& map) const {
  map.Clear();
  map.SetSorted(false);
  if (const TBVKNodeElement* element = FindElement(path)) {
    for (const auto& [name, value] : element->Attributes()) map.SetValue(name, value);
  }
}

bool TBVKConnector::HasAttributeOnPath(std::wstring_view path, std::wstring_view name, std::wstring_view value) const {
  for (const TBVKNodeElement* element = root_.get(); element; element = element->FindChild(TakeName(path))) {
    const std::pmr::wstring* found = element->FindAttribute(name);
    if (found ? *found == value : value.empty() && element->AttributeCount() > 0) return true;
    if (path.empty()) break;
  }
  return false;
}

void TBVKConnector::GetChildNames(std::wstring_view path, TWideStringList& list) const {
  TWideStringList names;
  if (const TBVKNodeElement* element = FindElement(path)) {
    for (const auto& child : element->Children()) names.Add(child->Tag());
  }
  FillList(list, std::move(names));
}

bool TBVKConnector::SetChildNames(std::wstring_view path, const TWideStringList& names) {
  std::unordered_map<std::wstring_view, int> wanted;
  for (const std::wstring& name : names) {
    CheckTag(name);
    ++wanted[name];
  }
  if (!names.Empty()) CheckPath(path, 1);
  TBVKNodeElement* parent = FindOrCreateElement(path, !names.Empty()).Element;
  if (!parent) return false;

  bool changed = parent->RemoveChildrenIf([&wanted](const TBVKNodeElement& child) {
    const auto found = wanted.find(child.Tag());
    return found == wanted.end() || found->second-- <= 0;
  });
  for (const std::wstring& name : names) {
    if (parent->FindChild(name)) continue;
    parent->NewChild(name);
    changed = true;
  }
  return changed;
}

}  // namespace bv
