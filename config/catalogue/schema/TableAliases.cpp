// The logical names of the tables.
#include "config/catalogue/schema/Aliases.h"

namespace bv::schema {
namespace {

constexpr TableAlias kAliases[] = {
    {"POOLENTRY", "TableDrawingVariants"},
    {"POOL", "TableDrawings"},
    {"LINKS", "TableHotspots"},
    {"IMAGES", "TableModuleDrawings"},
    {"MAT", "TableMaterial"},
    {"SPRACHE", "TableLanguageTexts"},
    {"KATALOG", "TableModuleStruct"},
    {"DOKU", "TableDocuments"},
    {"KAPITEL", "TableDocumentStruct"},
    {"DOKULINK", "TableDocuOnParts"},
    {"NOTIZ", "TableNotes"},
    {"BEST_H", "TableOrderHeader"},
    {"BESTELL", "TableOrder"},
    {"SBDETAIL", "TableShopBasketDetail"},
    {"SBADR", "TableShopBasketAddresses"},
    {"PREISE", "TablePrices"},
    {"HISTORY", "TableHistory"},
    {"S_CHAIN", "TableSubstitutionChain"},
    {"S_SET", "TableSubstitutionSet"},
    {"S_ITEMS", "TableSubstitutionItems"},
    {"STRUKT", "TableStructStartDialog"},
    {"ICONS", "TableIcon"},
    {"USERGROUP", "TableUserGroup"},
    {"GROUPENTRY", "TableGroupEntries"},
    {"GROUPFUNC", "TableGroupFunctions"},
    {"WEBPOOL", "WEBPOOL"},
    {"KEYVALUE", "TableKeyValues"},
    {"CUSTPROP", "TableCustomProperties"},
    {"TREEID", "TableTreeKeyId"},
    {"TREEMOD", "TableTreeModules"},
    {"ENUM", "TableEnumerations"},
    {"ENUMLINK", "TableEnumToFieldLink"},
    {"ESTRUCT", "SchematicStruct"},
    {"ESCHEMAENTRY", "SchematicEntries"},
    {"ESCHEMAHEAD", "SchematicHead"},
    {"ETRANS", "SchematicTranslation"},
    {"ETREE", "SchematicTree"},
    {"ESHEET", "SchematicSheets"},
    {"EHOTSPOT", "SchematicHotspots"},
    {"EITEMS", "SchematicItems"},
    {"EITEMDATA", "SchematicItemData"},
    {"ELINKS", "SchematicLinks"},
    {"ECONNECTIONS", "SchematicConnections"},
    {"EMECHLINK", "SchematicMechanicLink"},
    {"EPARTLINK", "SchematicPartLinks"},
    {"EPARTS", "SchematicParts"},
    {"EPARTDATA", "SchematicPartData"},
};

}  // namespace

constinit const std::span<const TableAlias> kTableAliases = kAliases;

}  // namespace bv::schema
