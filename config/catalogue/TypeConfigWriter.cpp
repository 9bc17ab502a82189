// How a field's type configuration is stored in the configuration.
#include "config/catalogue/KIVDataBaseDescription.h"
#include "config/store/KivConfig.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

// Writes settings below one key.
class TypeConfigWriter {
 public:
  TypeConfigWriter(TKivConfig& config, std::wstring_view root) : config_(config), root_(root) {}

  // Writes nothing unless `settings` is a Settings.
  template <class Settings>
  void WriteAs(const TTypeConfig* settings) {
    // dynamic_cast on a null pointer gives null, so a field without settings writes nothing here.
    // On a match, the type named by the caller picks the overload of Write.
    if (const auto* typed = dynamic_cast<const Settings*>(settings)) Write(*typed);
  }

 private:
  std::wstring Key(std::wstring_view name) const { return Concat({root_, L"\\", name}); }

  void Write(const TBooleanTypeConfig& boolean) {
    config_.WriteInteger(Key(L"BoolVisVariant"), boolean.BoolVisVariant);
  }

  void Write(const TPriceTypeConfig& price) {
    config_.WriteBool(Key(L"PriceUseDefCurr"), price.PriceUseDefCurr);
    config_.WriteString(Key(L"PriceLandCode"), price.PriceLandCode);
    config_.WriteBool(Key(L"PriceUseOsSettings"), price.PriceUseOsSettings);
    config_.WriteInteger(Key(L"PricePreDecCount"), price.PricePreDecCount);
    config_.WriteInteger(Key(L"PriceDecCount"), price.PriceDecCount);
    config_.WriteString(Key(L"PriceDecChar"), price.PriceDecChar);
    config_.WriteBool(Key(L"PriceShowCurrSymbol"), price.PriceShowCurrSymbol);
    config_.WriteInteger(Key(L"PriceAlignment"), price.PriceAlignment);
    config_.WriteBool(Key(L"PriceFontBold"), price.PriceFontBold);
    config_.WriteBool(Key(L"PriceShowAltText"), price.PriceShowAltText);
  }

  void Write(const TPictureTypeConfig& picture) {
    config_.WriteBool(Key(L"UseConfigOrder"), picture.UseConfigOrder);
    // Without an order of its own the field stores the flag alone and none of the pictures.
    if (!picture.UseConfigOrder) return;
    for (int i = 0; i < picture.Pics.Count(); ++i) {
      const TPicConfig& pic = *picture.Pics.Items(i);
      if (pic.OrderPosition == TPicConfig::kNoPosition) continue;
      // The number in the key is the index in Pics, not the rank: if the second of three pictures
      // has no position, Pic0 and Pic2 are written and Pic1 is left out. Whoever reads the keys
      // must allow for such gaps.
      const std::wstring key = Key(L"Pic" + IntToStr(i));
      config_.WriteString(key, pic.Name);
      config_.WriteIntegerAttribute(key, L"OrderPosition", pic.OrderPosition);
    }
  }

  void Write(const TEnumTypeConfig& enumeration) { config_.WriteBool(Key(L"EnumListBox"), enumeration.EnumListBox); }

  void Write(const TSoEnumTypeConfig& set) {
    const std::wstring key = Key(L"SoEnumSeparator");
    config_.WriteString(key, L"");
    config_.WriteAttribute(key, L"Value", set.GetSeparator(/*one_line=*/true, /*html=*/false));
    config_.WriteBoolAttribute(key, L"IsLineBreak", set.IsLineBreak);
    config_.WriteBool(Key(L"SoEnumListBox"), set.SoEnumListBox);
  }

  void Write(const TFormatStringTypeConfig& format) {
    if (!format.HasSettings()) return;
    config_.WriteString(Key(L"FormatStringDB"), format.FormatStringDB);
    config_.WriteString(Key(L"FormatStringDBRegex"), format.FormatStringDBRegex);
    config_.WriteMultiSprache(Key(L"FormatStringVisualMultiSprach"), format.FormatStringVisualMultiSprach);
    // Between bars, so that blanks at either end survive.
    config_.WriteString(Key(L"CharsToRemoveAtVisToDBConversion"),
                        Concat({L"|", format.CharsToRemoveAtVisToDBConversion, L"|"}));
    for (int i = 0; i < format.FormatCount(); ++i) {
      // Both halves of a format share one number, such as Format0\FormatInDB and
      // Format0\FormatVis. GetFormatVis must not give null for an index below FormatCount, as its
      // result is dereferenced at once.
      const std::wstring key = Key(L"FormatStringsRegEx\\Format" + IntToStr(i));
      config_.WriteString(key + L"\\FormatInDB", format.GetFormatInDB(i));
      config_.WriteMultiSprache(key + L"\\FormatVis", *format.GetFormatVis(i));
    }
  }

  TKivConfig& config_;
  // A view, not a copy: the text it refers to must outlive the writer.
  std::wstring_view root_;
};

}  // namespace

void TKivConfig::WriteFieldTypeConfiguration(std::wstring_view path, const TKivDataBaseField& field) {
  const std::wstring root = Concat({path, L"\\TypeConfiguration"});
  // Lives until the function returns, so that it spans the deletion and the writes after it.
  OneChange change(*this);
  // The old settings go first. The writes below skip what is unset, so without the deletion a Pic2
  // stored earlier could outlast a list that now has two pictures.
  DeleteKey(root);

  TypeConfigWriter writer(*this, root);
  const TTypeConfig* settings = field.TypeConfig.get();
  // The data type decides, not the class of the settings. If a Price field holds a
  // TBooleanTypeConfig, the cast to TPriceTypeConfig fails and nothing is written, although the
  // old key is already deleted.
  switch (field.DataType()) {
    using enum TKivFieldDataType;
    case String: return writer.WriteAs<TFormatStringTypeConfig>(settings);
    case Boolean: return writer.WriteAs<TBooleanTypeConfig>(settings);
    case Price: return writer.WriteAs<TPriceTypeConfig>(settings);
    case Enum: return writer.WriteAs<TEnumTypeConfig>(settings);
    case Picture: return writer.WriteAs<TPictureTypeConfig>(settings);
    case SoEnum: return writer.WriteAs<TSoEnumTypeConfig>(settings);
    // Memo, Blob, Integer, Float, Date and Path have nothing to store, so for them the deletion is
    // the whole effect.
    default: return;
  }
}

}  // namespace bv
