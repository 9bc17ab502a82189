// What a document reads from its tree and writes to it.
#include "config/files/BVKValues.h"
#include "config/files/KivConfigFastDomXml.h"
#include "config/store/ConfigText.h"
#include "config/store/KeyTree.h"
#include "config/store/KivConfig.h"
#include "config/store/MultiSpracheLayout.h"

namespace bv {
namespace {

// ReadBool compares with this exact spelling, so another case such as "false" does not count as
// false.
constexpr std::wstring_view kFalseText = L"False";
constexpr std::wstring_view kTrueText = L"True";

constexpr std::wstring_view kGuidAttribute = L"GUID";

constexpr std::wstring_view kRectListKey = L"Rect";
constexpr std::wstring_view kRectCountAttribute = L"Count";

// In the order in which they are written.
constexpr struct {
  std::wstring_view Attribute;
  // A pointer to a member of RECT, so that reading and writing go through the same table and
  // cannot pair a name with different sides.
  LONG RECT::*Side;
} kRectSides[] = {{L"Top", &RECT::top}, {L"Left", &RECT::left}, {L"Right", &RECT::right}, {L"Bottom", &RECT::bottom}};

// For index 2 the path ends in "TRect2", below the part "Rect" of the key. Indices begin at 0.
std::wstring RectEntryPath(std::wstring_view key, int index) {
  return PartPath(PartPath(key, kRectListKey), L"TRect" + IntToStr(index));
}

}  // namespace

// Values

std::wstring TKivConfigXMLFast::ReadRaw(std::wstring_view key, std::wstring_view default_text) {
  // Comes before the tree is looked at, so that the value is taken from the tree as it stands
  // after the check.
  CheckReload(Access::Reading);
  // Trim works on whatever GetElementText returns, a default text included. The result is a string
  // of its own and does not hang on the tree, which a later write may change.
  return std::wstring(Trim(Tree.GetElementText(key, default_text)));
}

void TKivConfigXMLFast::WriteRaw(std::wstring_view key, std::wstring_view text) {
  // The edit holds its own copies of key and text, so it does not depend on the caller's views,
  // however long it is kept.
  Edit edit = [key = std::wstring(key), text = std::wstring(text)](TBVKConnector& tree) {
    return tree.SetElementText(key, text);
  };
  // The nullopt stands where WriteAttribute passes a name: what is to be read back is the text of
  // the element, not an attribute.
  Change(std::move(edit), ValueToReadBack(key, std::nullopt, text));
}

RawData TKivConfigXMLFast::ReadRawData(std::wstring_view key) { return DecodeValue(ReadRaw(key, {})); }

void TKivConfigXMLFast::WriteRawData(std::wstring_view key, ValueType type, std::wstring_view value) {
  WriteRaw(key, EncodeValue(type, value));
}

// The gate for all typed reads. A value without a type, or of another type, counts as absent and
// is not converted: where a key holds the String "5", ReadInteger(key, 7) returns 7.
std::optional<std::wstring> TKivConfigXMLFast::ReadTyped(std::wstring_view key, ValueType type) {
  RawData data = ReadRawData(key);
  if (!data.Typed || data.Type != type) return std::nullopt;
  return std::move(data.Value);
}

std::wstring TKivConfigXMLFast::ReadString(std::wstring_view key, std::wstring_view default_value) {
  std::optional<std::wstring> value = ReadTyped(key, ValueType::String);
  // The test is on the optional, not on the text, so a stored String that is empty comes back
  // empty and does not give way to the default.
  return value ? std::move(*value) : std::wstring(default_value);
}

void TKivConfigXMLFast::WriteString(std::wstring_view key, std::wstring_view value) {
  WriteRawData(key, ValueType::String, value);
}

int TKivConfigXMLFast::ReadInteger(std::wstring_view key, int default_value) {
  const std::optional<std::wstring> value = ReadTyped(key, ValueType::Integer);
  // The default serves two cases: no Integer is stored, or IntegerOr cannot make a number of the
  // stored text.
  return value ? IntegerOr(*value, default_value) : default_value;
}

void TKivConfigXMLFast::WriteInteger(std::wstring_view key, int value) {
  WriteRawData(key, ValueType::Integer, IntToStr(value));
}

bool TKivConfigXMLFast::ReadBool(std::wstring_view key, bool default_value) {
  const std::optional<std::wstring> value = ReadTyped(key, ValueType::Boolean);
  // Of a stored Boolean, any text other than "False" reads as true, also an empty one. The default
  // counts only where no Boolean is stored.
  return value ? *value != kFalseText : default_value;
}

void TKivConfigXMLFast::WriteBool(std::wstring_view key, bool value) {
  WriteRawData(key, ValueType::Boolean, value ? kTrueText : kFalseText);
}

std::wstring TKivConfigXMLFast::ReadStringList(std::wstring_view key, TWideStringList& list) {
  const std::optional<std::wstring> value = ReadTyped(key, ValueType::List);
  // The list is filled in either case. A missing value empties it, and only the returned text
  // tells that from a stored list without items.
  FillList(list, value ? DecodeList(*value) : TWideStringList());
  return value ? L"OK" : L"";
}

void TKivConfigXMLFast::WriteStringList(std::wstring_view key, const TWideStringList& list) {
  WriteRawData(key, ValueType::List, EncodeList(list));
}

void TKivConfigXMLFast::DeleteValue(std::wstring_view key) {
  Change([key = std::wstring(key)](TBVKConnector& tree) {
    tree.ClearElementText(key);
    // Reports success whatever the tree held, whereas the edits that write pass on the tree's own
    // result.
    return true;
  });
}

// Keys and attributes

void TKivConfigXMLFast::ReadAllSubKeys(std::wstring_view key, TWideStringList& list) const {
  ListDescendants(*this, key, list);
}

void TKivConfigXMLFast::WriteSubKeys(std::wstring_view key, const TWideStringList& names) {
  UpdateBracket bracket(*this);
  Change([key = std::wstring(key), names](TBVKConnector& tree) { return tree.SetChildNames(key, names); });
}

void TKivConfigXMLFast::DeleteKey(std::wstring_view key) {
  Change([key = std::wstring(key)](TBVKConnector& tree) {
    tree.DeleteElement(key);
    return true;
  });
}

void TKivConfigXMLFast::ReadAttributeList(std::wstring_view key, TWideStringList& list) const {
  TWideStringList lines;
  // A key without an element gives an empty list, not an error.
  if (const TBVKNodeElement* element = Tree.FindElement(key)) {
    for (const auto& [name, value] : element->Attributes()) {
      lines.Add(Concat({name, {&kAttributeLineSeparator, 1}, value}));
    }
  }
  FillList(list, std::move(lines));
}

bool TKivConfigXMLFast::HasAttributeOnPath(std::wstring_view key, std::wstring_view name,
                                           std::wstring_view value) const {
  return Tree.HasAttributeOnPath(key, name, value);
}

std::wstring TKivConfigXMLFast::ReadAttribute(std::wstring_view key, std::wstring_view name) {
  CheckReload(Access::Reading);
  // An absent attribute and an empty one look the same to the caller. ReadIntegerAttribute and
  // ReadBoolAttribute build on this and hand the empty text on together with their default.
  return std::wstring(Tree.GetAttribute(key, name).value_or(L""));
}

int TKivConfigXMLFast::ReadIntegerAttribute(std::wstring_view key, std::wstring_view name, int default_value) {
  return IntegerOr(ReadAttribute(key, name), default_value);
}

bool TKivConfigXMLFast::ReadBoolAttribute(std::wstring_view key, std::wstring_view name, bool default_value) {
  return BoolOr(ReadAttribute(key, name), default_value);
}

void TKivConfigXMLFast::WriteAttribute(std::wstring_view key, std::wstring_view name, std::wstring_view value) {
  Edit edit = [key = std::wstring(key), name = std::wstring(name), value = std::wstring(value)](TBVKConnector& tree) {
    return tree.SetAttribute(key, name, value);
  };
  Change(std::move(edit), ValueToReadBack(key, name, value));
}

void TKivConfigXMLFast::DeleteAttribute(std::wstring_view key, std::wstring_view name) {
  Change([key = std::wstring(key), name = std::wstring(name)](TBVKConnector& tree) {
    tree.DeleteAttribute(key, name);
    return true;
  });
}

// Rectangle lists

int TKivConfigXMLFast::ReadRectCount(std::wstring_view key) {
  // Despite its name this is the highest index, not the number of entries: three rectangles give
  // 2, one gives 0. An empty list is stored as -1, which is also the answer where there is no
  // list.
  return ReadIntegerAttribute(PartPath(key, kRectListKey), kRectCountAttribute, -1);
}

RECT TKivConfigXMLFast::ReadRectEntry(std::wstring_view key, int index) {
  const std::wstring path = RectEntryPath(key, index);
  RECT rect{};
  // A side that is missing reads as 0. The index is not compared with the stored count here;
  // ReadRectList and ReadRect do that beforehand.
  for (const auto& [attribute, side] : kRectSides) rect.*side = ReadIntegerAttribute(path, attribute, 0);
  return rect;
}

void TKivConfigXMLFast::ReadRectList(std::wstring_view key, std::span<RECT> rects) {
  const int highest = ReadRectCount(key);
  // A stored list that does not fit is not read in part: with room for three, a highest index of 3
  // leaves all of them untouched. With a highest index of 1 the first two are filled and the third
  // keeps its value.
  if (highest >= std::ssize(rects)) return;
  for (int i = 0; i <= highest; ++i) rects[i] = ReadRectEntry(key, i);
}

void TKivConfigXMLFast::WriteRectList(std::wstring_view key, std::span<const RECT> rects) {
  const std::wstring list_key = PartPath(key, kRectListKey);
  // Lives to the end of the method, so that the deletion and all the attributes belong to one
  // change.
  OneChange change(*this);
  // Removes the old entries first. Otherwise a list that shrinks from four rectangles to two would
  // leave TRect2 and TRect3 behind.
  DeleteKey(list_key);
  WriteAttribute(list_key, kRectCountAttribute, IntToStr(std::ssize(rects) - 1));
  for (int i = 0; i < std::ssize(rects); ++i) {
    const std::wstring path = RectEntryPath(key, i);
    for (const auto& [attribute, side] : kRectSides) WriteAttribute(path, attribute, IntToStr(rects[i].*side));
  }
}

// The whole file

long double TKivConfigXMLFast::ReadVersion() {
  const std::wstring version = ReadAttribute({}, kVersionAttribute);
  // A document without a version counts as version 1. The separator is passed explicitly, so that
  // the text is read the same under any regional setting.
  return version.empty() ? 1.0L : StrToFloat(version, kConfigDecimalSeparator);
}

void TKivConfigXMLFast::WriteVersion(long double version) { WriteAttribute({}, kVersionAttribute, FloatText(version)); }

void TKivConfigXMLFast::WriteProgVersion(std::wstring_view version) { WriteAttribute({}, L"ProgVersion", version); }

void TKivConfigXMLFast::CopyKeyFrom(TKivConfigXMLFast& source, std::wstring_view key) {
  // Copying a document onto itself has nothing to do, and would read the very tree that it is
  // changing.
  if (&source == this) return;
  UpdateBracket bracket(*this);
  CopyKeys(source, *this, key);
}

void TKivConfigXMLFast::ExtractTexte(TWideStringList& lines, const TWideStringList* languages) {
  // The codes are copied before the lines are cleared, so the caller may pass the same list for
  // both.
  const TWideStringList codes = languages ? *languages : TKivConfig::GetAllSprachen();
  lines.Clear();
  // The walk may write GUIDs, so extracting can change the document. The bracket spans all of
  // these writes.
  UpdateBracket bracket(*this);
  WalkKeys(*this, {}, [&](std::wstring_view key) {
    if (ReadAttribute(key, kMultiSpracheAttribute) != kMultiSpracheText) return true;
    std::wstring guid = ReadAttribute(key, kGuidAttribute);
    if (guid.empty()) {
      guid = NewGuidText();
      // Stored at once, so that the next extraction finds the same GUID for this key.
      WriteAttribute(key, kGuidAttribute, guid);
    }
    for (const std::wstring& code : codes) {
      // Adds a line for each code, with an empty text where a language has none: two text keys and
      // three codes make six lines.
      lines.Add(JoinWithTab3(Concat({key, L":", guid}), code, ReadString(SubKeyPath(key, code), {})));
    }
    // The texts below this key have just been read by their codes, so the walk need not go into
    // them.
    return false;
  });
}

}  // namespace bv
