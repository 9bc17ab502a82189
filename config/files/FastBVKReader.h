// One configuration file in memory: a tree of elements that are addressed by key paths.
//
// The path "A\B" is the first child B of the first child A of the root, whose own tag takes no part. An operation
// that creates elements or attributes throws BVException, before it changes anything, for a name that is empty or no
// XML name and for a path of more than kMaxElementDepth names. So whatever is saved can be loaded again.
#pragma once

#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>

#include "config/files/BVKNodeElement.h"
#include "config/files/BlockArena.h"
#include "platform/core/Component.h"
#include "platform/core/StringList.h"

namespace bv {

class TMapStrToStr;
class TStream;

class TBVKConnector : public TComponent {
 public:
  TBVKConnector() { Clear(); }
  ~TBVKConnector() override;

  // Leaves an empty root with the tag "BRENVIK".
  void Clear();

  // Reads a whole file. When that fails, the tree stays as it was, `messages` tells why and the result is false;
  // otherwise `messages` is emptied. The bytes are read where they are, and need not outlive the call.
  bool Load(std::string_view bytes, TWideStringList& messages, std::wstring_view file_name);
  // The same from the stream's position to its end.
  bool LoadFromStream(TStream& stream, TWideStringList& messages, std::wstring_view file_name);
  // The whole file: its declaration and the tree.
  std::string Saved() const;
  void SaveToStream(TStream& stream) const;

  struct Lookup {
    TBVKNodeElement* Element = nullptr;
    bool Created = false;
  };
  // Null for a missing element, unless it is to be created.
  Lookup FindOrCreateElement(std::wstring_view path, bool create);
  TBVKNodeElement* FindElement(std::wstring_view path) const;
  bool ElementExists(std::wstring_view path) const { return FindElement(path) != nullptr; }
  // The root is emptied instead, and keeps its tag.
  void DeleteElement(std::wstring_view path);

  // The views that are returned last until the tree changes. Each Set creates the path and returns whether anything
  // has changed.
  std::wstring_view GetElementText(std::wstring_view path, std::wstring_view default_text) const;
  bool SetElementText(std::wstring_view path, std::wstring_view text);
  void ClearElementText(std::wstring_view path);

  std::optional<std::wstring_view> GetAttribute(std::wstring_view path, std::wstring_view name) const;
  bool SetAttribute(std::wstring_view path, std::wstring_view name, std::wstring_view value);
  void DeleteAttribute(std::wstring_view path, std::wstring_view name);
  // Makes `map` an unsorted copy of the element's attributes.
  void GetAttributes(std::wstring_view path, TMapStrToStr& map) const;
  // Whether an element from the root down to `path` has that value. One with other attributes only has the empty value.
  bool HasAttributeOnPath(std::wstring_view path, std::wstring_view name, std::wstring_view value) const;

  void GetChildNames(std::wstring_view path, TWideStringList& list) const;
  // Appends a child for each name that has none and deletes those not named. Of children that share a tag, as many
  // stay as the tag is named. Without names, a missing path is not created.
  bool SetChildNames(std::wstring_view path, const TWideStringList& names);

 private:
  // The elements that came from the file, with all that they hold. They last until the next load.
  std::unique_ptr<TBlockArena> loaded_memory_;
  TBVKNodeElementPtr root_;
};

}  // namespace bv
