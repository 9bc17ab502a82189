// The logical field names of orders, the shop basket and prices.
#include "config/catalogue/schema/Aliases.h"

namespace bv::schema {
namespace {

// clang-format off
constexpr FieldAlias kBestH[] = {
    {"B_SATZID", "OrderNumber"},
    {"B_USER", "OrderUser"},
    {"B_BDATUM", "OrderDate"},
    FamilyAliases("B_EMPF", "Receiver", AddressFieldSuffixes),
    FamilyAliases("B_ABS", "Sender", AddressFieldSuffixes),
    FamilyAliases("B_RECH", "BillAddr", AddressFieldSuffixes),
    FamilyAliases("B_LIEF", "ShipAddr", AddressFieldSuffixes),
    {"B_DATUM", "ShippingDate"},
    {"B_BETREFF", "Concern"},
    {"B_ART", "OrderType"},
    {"B_VERSAND", "ShippingType"},
    {"B_BEMERK", "Remark"},
    {"B_EMPFADRID", "IdReceiverAddr"},
    {"B_RECHADRID", "IdBillingAddr"},
    {"B_ABSADRID", "IdSenderAddr"},
    {"B_LIEFADRID", "IdShippingAddr"},
    kTimeStampAlias,
};

// B_FELD has no suffixes, so its members are numbered: B_FELD3 becomes OrderPosField3. Aliases
// have no version bounds, so these names remain although the columns end before 5.3. B_LFDNR has
// no alias and comes back as it is.
constexpr FieldAlias kBestell[] = {
    {"B_SATZID", "OrderNumber"},
    {"B_USER", "OrderUser"},
    {"B_KVARI", "Module"},
    {"B_KVER", "ModuleVersion"},
    {"B_KLFDNR", "PlaceInModule"},
    kTimeStampAlias,
    FamilyAliases("B_FELD", "OrderPos"),
    {"B_SCHEMA", "SchemaNumber"},
    {"B_SCHEMAVER", "SchemaVersion"},
    {"B_ITEMTYPE", "SchemaItemType"},
    {"B_ITEMID", "SchemaItemId"},
    {"B_PARTNO", "PartNumber"},
    {"B_PARTVER", "PartVersion"},
    {"B_QUANTITY", "Quantity"},
    {"B_PRICE", "Price"},
    {"B_WKZ", "CurrencyAbbreviation"},
    {"B_ADDDATA", "AdditionalData"},
    {"B_TYP", "OrderPosType"},
};

// B_KEY and B_VALUE map to themselves. GetFieldAlias would give the same without these entries,
// but Find would then report no match.
constexpr FieldAlias kSbDetail[] = {
    {"B_SATZID", "OrderNumber"},
    {"B_USER", "OrderUser"},
    {"B_LFDNR", "UniqueNumber"},
    {"B_KEY", "B_KEY"},
    {"B_VALUE", "B_VALUE"},
    kTimeStampAlias,
};

// A_STATE has an alias but no field in the table SBADR; A_ADRESSID is a field without an alias.
constexpr FieldAlias kSbAdr[] = {
    {"A_ID", "CustomerId"},
    {"A_NAME", "Name"},
    {"A_NAME2", "NameLine2"},
    {"A_CONTACT", "Contact"},
    {"A_STREET", "Street"},
    {"A_ZIP", "ZIP"},
    {"A_CITY", "City"},
    {"A_STATE", "State"},
    {"A_COUNTRY", "Country"},
    {"A_PHONE", "Phone"},
    {"A_FAX", "Fax"},
    {"A_EMAIL", "Email"},
    {"A_URL", "www"},
    kTimeStampAlias,
};

// POOL has the prefix P_ too; the table name in the key keeps the two apart.
constexpr FieldAlias kPreise[] = {
    {"P_MATNR", "Material"},
    {"P_MVER", "MaterialVersion"},
    {"P_WKZ", "Currency"},
    {"P_PREIS", "Price"},
    {"P_IDKEY", "LanguageAbbreviation"},
    {"P_EORDERNO", "SchemaOrderNumber"},
    kTimeStampAlias,
};

// The unnamed namespace keeps this array apart from the kAliases of the catalogue.
constexpr FieldAliases kAliases[] = {
    {"BEST_H", kBestH},
    {"BESTELL", kBestell},
    {"SBDETAIL", kSbDetail},
    {"SBADR", kSbAdr},
    {"PREISE", kPreise},
};
// clang-format on

}  // namespace

// The extern declaration in Aliases.h gives this const external linkage; without that header it
// would be local to this source and could not be linked from others.
constinit const std::span<const FieldAliases> kOrderAliases = kAliases;

}  // namespace bv::schema
