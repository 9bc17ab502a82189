// The display and input settings that a catalogue field has by its data type.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scope.h"
#include "platform/core/StringList.h"
#include "ui/translation/KivTypes.h"

namespace bv {

// The configuration of the data types that have no settings, and the base of the others.
class TTypeConfig : NonCopyable {
 public:
  TTypeConfig() = default;
  virtual ~TTypeConfig() = default;

  // Copies the settings of a configuration of the same class; one of another class changes nothing.
  virtual void Assign(const TTypeConfig& /*source*/) {}
};

class TBooleanTypeConfig : public TTypeConfig {
 public:
  void Assign(const TTypeConfig& source) override;

  int BoolVisVariant = 0;
};

class TPriceTypeConfig : public TTypeConfig {
 public:
  void Assign(const TTypeConfig& source) override;

  bool PriceUseDefCurr = true;
  std::wstring PriceLandCode;
  bool PriceUseOsSettings = true;
  // The digits before and after the decimal separator.
  int PricePreDecCount = 8;
  int PriceDecCount = 2;
  std::wstring PriceDecChar = L",";
  bool PriceShowCurrSymbol = true;
  std::uint8_t PriceAlignment = 2;
  bool PriceFontBold = false;
  bool PriceShowAltText = false;
};

struct TPicConfig {
  static constexpr int kNoPosition = -1;

  std::wstring Name;
  int OrderPosition = kNoPosition;
};

// The names of additional pictures with their places in the order of display.
class TPicConfigs {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // Null for an index outside the list.
  TPicConfig* Items(int index) const;

  TPicConfig& AddEmpty();
  // Returns the index of the new item.
  int AddPic(std::wstring_view name, int position);
  void Clear() { items_.clear(); }
  void Assign(const TPicConfigs& source);

 private:
  std::vector<std::unique_ptr<TPicConfig>> items_;
};

class TPictureTypeConfig : public TTypeConfig {
 public:
  void Assign(const TTypeConfig& source) override;

  // Whether the pictures are ordered by their positions in Pics.
  bool UseConfigOrder = false;
  TPicConfigs Pics;
};

class TEnumTypeConfig : public TTypeConfig {
 public:
  void Assign(const TTypeConfig& source) override;

  bool EnumListBox = false;
};

// For a set of enumeration values.
class TSoEnumTypeConfig : public TTypeConfig {
 public:
  void Assign(const TTypeConfig& source) override;

  // What stands between two values: SoEnumSeparator, or with IsLineBreak the line break that suits the display.
  std::wstring GetSeparator(bool one_line, bool html) const;

  std::wstring SoEnumSeparator = L", ";
  bool IsLineBreak = false;
  bool SoEnumListBox = false;
};

class TDateTypeConfig : public TTypeConfig {
 public:
  void Assign(const TTypeConfig& source) override;

  bool DateFlag = true;
  TKivMultiSprache DateText;
};

// For a text that is shown in another format than it is stored in.
class TFormatStringTypeConfig : public TTypeConfig {
 public:
  void Assign(const TTypeConfig& source) override;

  // Adds a further pair of formats. The empty language texts of `vis` are left out.
  void AddFormat(std::wstring_view in_db, const TKivMultiSprache& vis);
  int FormatCount() const { return FormatInDBList.Count(); }
  // Empty and null for an index outside the list.
  std::wstring GetFormatInDB(int index) const;
  TKivMultiSprache* GetFormatVis(int index) const;

  // Removes all formats; CharsToRemoveAtVisToDBConversion stays.
  void Clear();
  // Whether anything is set. The default texts of the displayed formats do not count.
  bool HasSettings() const;

  std::wstring FormatStringDB;
  std::wstring FormatStringDBRegex;
  TKivMultiSprache FormatStringVisualMultiSprach;
  std::wstring CharsToRemoveAtVisToDBConversion;

 private:
  TWideStringList FormatInDBList;
  TKivMultiSpracheList FormatVisList;
};

}  // namespace bv
