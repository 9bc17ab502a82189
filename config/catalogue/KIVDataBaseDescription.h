// The description of a catalogue database: its tables with their fields and indexes.
//
// Names, aliases and the captions of fields are in code page 1252. Captions keep their "!!" marks: it is for their
// readers to translate them. A position outside a list throws EListError.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/catalogue/DataTypeConfig.h"
#include "config/catalogue/KivFieldKinds.h"
#include "platform/core/FlagSet.h"
#include "platform/core/StringList.h"
#include "ui/translation/KivTypes.h"

namespace bv {

// Sets of numbered members. Those not named below mean something only to the readers of a description.
using TKivFieldFlags = FlagSet<int, std::uint8_t>;
using TKivTableFlags = FlagSet<int, std::uint8_t>;
using TKivTableOptions = FlagSet<int, std::uint16_t>;

// The field has no say in the common width of its length kind.
inline constexpr auto kFieldIgnoredForKindWidth = TKivFieldFlags::FromBits(2);
inline constexpr auto kNewFieldFlags = TKivFieldFlags::FromBits(16);
// The table starts with Option3 of its user options set.
inline constexpr auto kTableSetsOption3 = TKivTableFlags::FromBits(8);

class TKivDataBaseField {
 public:
  const std::string& Name() const { return name_; }
  // Raises the letters a to z, and makes the new name the alias too.
  void SetName(std::string_view name);

  // The logical name. It is stored trimmed.
  const std::string& Alias() const { return alias_; }
  void SetAlias(std::string_view alias);

  // In characters.
  int Width() const { return width_; }
  // A price's digits before the decimal separator follow the width.
  void SetWidth(int width);

  TKivFieldDataType DataType() const { return data_type_; }
  // A change of type replaces TypeConfig by a new one of that type's class.
  void SetDataType(TKivFieldDataType data_type);

  std::string Caption;
  TKivFieldFlags Flags = kNewFieldFlags;
  TKivLengthKind LengthKind = TKivLengthKind::UserDefined;
  // The field holds the number of a text in the table SPRACHE.
  bool TextNumber = false;
  TKivMultiSprache MultiCaption;
  std::unique_ptr<TTypeConfig> TypeConfig = std::make_unique<TFormatStringTypeConfig>();

 private:
  std::string name_;
  std::string alias_;
  int width_ = DefaultKindWidth(TKivLengthKind::UserDefined);
  TKivFieldDataType data_type_ = TKivFieldDataType::String;
};

struct TKivDataBaseIndex {
  void SetFields(const TStringList& fields) { Fields = fields; }

  // In key order.
  TStringList Fields;
  bool Primary = false;
  bool Flag2 = false;
  bool Flag3 = false;
};

struct TKivDataBaseTableUserOptions {
  bool Option1 = true;
  bool Option2 = true;
  bool Option3 = false;
};

class TKivDataBaseTable {
 public:
  // The logical name. It is stored trimmed.
  const std::string& Alias() const { return alias_; }
  void SetAlias(std::string_view alias);

  int FieldCount() const { return static_cast<int>(Fields.size()); }
  TKivDataBaseField& Field(int index) const;
  void AddField(std::unique_ptr<TKivDataBaseField> field) { Fields.push_back(std::move(field)); }
  void AddIndex(std::unique_ptr<TKivDataBaseIndex> index) { Indexes.push_back(std::move(index)); }
  void ClearFields() { Fields.clear(); }
  void ClearIndexes() { Indexes.clear(); }
  void ClearExtras() { Extras.clear(); }

  std::string Name;
  std::wstring Caption;
  TKivTableFlags Flags;
  TKivTableOptions Options;
  TKivDataBaseTableUserOptions UserOptions;
  std::vector<std::unique_ptr<TKivDataBaseField>> Fields;
  std::vector<std::unique_ptr<TKivDataBaseIndex>> Indexes;
  // Objects of any class that a reader wants to go with the table.
  std::vector<std::shared_ptr<void>> Extras;

 private:
  std::string alias_;
};

class TKivDataBaseDescription {
 public:
  int TableCount() const { return static_cast<int>(Tables.size()); }
  TKivDataBaseTable& Table(int index) const;
  void AddTable(std::unique_ptr<TKivDataBaseTable> table) { Tables.push_back(std::move(table)); }

  // The first table of exactly that name; -1 and null when there is none.
  int FindTableIndex(std::string_view name) const;
  TKivDataBaseTable* FindTable(std::string_view name) const;
  // Null when there is none. The field's name may be in any case, the table's must be exact.
  TKivDataBaseField* FindField(std::string_view table_name, std::string_view field_name) const;

  // The width preset in KindWidths, else that of the widest field that has a say, else the kind's default.
  int GetKindWidth(TKivLengthKind kind) const;
  // Gives the width to all fields of the kind but the text numbers.
  void ApplyKindWidth(TKivLengthKind kind, int width);
  // The width of SPRACHE.S_TEXTNR, or without that field the width of material numbers.
  int GetTextNumberWidth() const;
  // Makes the widths agree: Booleans become of the kind BoolLen, text numbers take GetTextNumberWidth, and then each
  // kind but UserDefined gets its one width.
  void ApplyFieldWidths();

  std::vector<std::unique_ptr<TKivDataBaseTable>> Tables;
  // By length kind; a value above 0 fixes the kind's width.
  std::array<int, kLengthKindCount> KindWidths{};
};

// The building operations. They take the aliases from the name maps. Fields and indexes go to the first table of that
// name; when there is none, Exception is thrown and nothing changes.
void AddTableDescription(TKivDataBaseDescription& description, std::string_view name, std::wstring_view caption,
                         TKivTableFlags flags, TKivTableOptions options);
void AddFieldDescription(TKivDataBaseDescription& description, std::string_view table_name, std::string_view field_name,
                         std::string_view caption, int width, TKivFieldDataType data_type, TKivFieldFlags flags,
                         TKivLengthKind length_kind, bool text_number);
void AddIndexDescription(TKivDataBaseDescription& description, std::string_view table_name,
                         std::span<const std::string_view> field_names, bool primary, bool flag2, bool flag3);

// A description that several holders share.
class IRefKivDataBaseDescription {
 public:
  virtual ~IRefKivDataBaseDescription() = default;
};

// The descriptions of parts lists by name: description i belongs to name i.
class TStuecklistenDescriptionCache {
 public:
  void Clear() {
    Names.Clear();
    Descriptions.clear();
  }

  TWideStringList Names;
  std::vector<std::shared_ptr<IRefKivDataBaseDescription>> Descriptions;
};

}  // namespace bv
