// The logical field names of schematics (circuit diagrams).
#include "config/catalogue/schema/Aliases.h"

namespace bv::schema {
namespace {

// clang-format off
constexpr FieldAlias kEStruct[] = {
    {"ES_KEY", "Key"},
    {"ES_KEYVER", "KeyVersion"},
    {"ES_LFDNR", "PlaceInParentNode"},
    {"ES_KEYDEST", "ChildKey"},
    {"ES_KEYDESTVER", "ChildKeyVersion"},
    {"ES_DESTSCHEMAENTRY", "SchematicEntry"},
    {"ES_DESTSCHEMAENTRYVER", "SchematicEntryVersion"},
    {"ES_TITLE", "Title"},
    kTimeStampAlias,
};

// The prefix EH_ also serves ESCHEMAHEAD and EHOTSPOT, and EH_SCHEMA occurs in all three, so a
// column name identifies a field only together with its table. SchematicGroupNo and SchematicNo
// are different numbers: a row leads from the first, for one language, to the second.
constexpr FieldAlias kESchemaEntry[] = {
    {"EH_SCHEMAENTRY", "SchematicGroupNo"},
    {"EH_SCHEMAENTRYVER", "SchematicGroupNoVersion"},
    {"EH_LANG", "Language"},
    {"EH_SCHEMA", "SchematicNo"},
    {"EH_SCHEMAVER", "SchematicNoVersion"},
    kTimeStampAlias,
};

// The rows carry no versions. DataVersion and Languages belong to columns that exist from 5.6 on,
// so having an alias does not prove that a given database has the column.
constexpr FieldAlias kESchemaHead[] = {
    {"EH_SCHEMA", "SchematicNo"},
    {"EH_SCHEMAVER", "SchematicNoVersion"},
    {"EH_TITLE", "Title"},
    {"EH_DATAVER", "DataVersion"},
    {"EH_LANGS", "Languages"},
    kTimeStampAlias,
};

// ChapterKey is the chapter that holds the row, ChildChapter the one it refers to. ET_ is also the
// prefix of ETRANS.
constexpr FieldAlias kETree[] = {
    {"ET_SCHEMA", "SchematicNo"},
    {"ET_SCHEMAVER", "SchematicNoVersion"},
    {"ET_KEY", "ChapterKey"},
    {"ET_LFDNR", "PlaceInChapter"},
    {"ET_DESTKEY", "ChildChapter"},
    {"ET_DESTSHEET", "Sheet"},
    {"ET_TITLE", "Title"},
    kTimeStampAlias,
};

// ES_ is shared with ESTRUCT, where ES_TITLE has the same logical name but belongs to a structure
// node instead of a sheet.
constexpr FieldAlias kESheet[] = {
    {"ES_SCHEMA", "SchematicNo"},
    {"ES_SCHEMAVER", "SchematicNoVersion"},
    {"ES_SHEET", "Sheet"},
    {"ES_TITLE", "Title"},
    {"ES_TYPE", "Type"},
    {"ES_NAME", "Name"},
    {"ES_DATA", "GraphicData"},
    kTimeStampAlias,
};

// IDHotSpot is not the row's number in the sheet; that is PlaceInSheet. The names from LinkType to
// DescriptionHotspot stand for columns that exist from 5.5 on.
constexpr FieldAlias kEHotspot[] = {
    {"EH_SCHEMA", "SchematicNo"},
    {"EH_SCHEMAVER", "SchematicNoVersion"},
    {"EH_SHEET", "Sheet"},
    {"EH_LFDNR", "PlaceInSheet"},
    {"EH_LEFT", "PositionLeft"},
    {"EH_TOP", "PositionTop"},
    {"EH_RIGHT", "PositionRight"},
    {"EH_BOTTOM", "PositionBottom"},
    {"EH_ID", "IDHotSpot"},
    {"EH_ITEMTYPE", "ItemType"},
    {"EH_ITEMID", "ItemID"},
    {"EH_LINKTYPE", "LinkType"},
    {"EH_DESTSHEET", "DestinationSheet"},
    {"EH_DESTZOOM", "DestinationZoom"},
    {"EH_DESTTOP", "DestinationTop"},
    {"EH_DESTLEFT", "DestinationLeft"},
    {"EH_DESCRIPTION", "DescriptionHotspot"},
    kTimeStampAlias,
};

// An item is named by ItemType and ItemID together, and its parent by the corresponding pair, so
// neither half should be used alone.
constexpr FieldAlias kEItems[] = {
    {"EI_SCHEMA", "SchematicNo"},
    {"EI_SCHEMAVER", "SchematicNoVersion"},
    {"EI_ITEMTYPE", "ItemType"},
    {"EI_ITEMID", "ItemID"},
    {"EI_SORT", "SortOrder"},
    {"EI_PARENTTYPE", "ItemTypeParent"},
    {"EI_PARENTID", "ItemIDParent"},
    {"EI_MAINSHEET", "MainPositionSheet"},
    {"EI_MAINID", "MainPositionHotspotID"},
    {"EI_NAME", "Name"},
    {"EI_NODECAPTION", "TitleInTree"},
    {"EI_DESCRIPTION", "Description"},
    {"EI_ISSUBITEM", "ChildElementFlag"},
    kTimeStampAlias,
};

// The logical names Key, Value and SortOrder return in kEPartData under the same ED_ columns; here
// they describe an item, there a part.
constexpr FieldAlias kEItemData[] = {
    {"ED_SCHEMA", "SchematicNo"},
    {"ED_SCHEMAVER", "SchematicNoVersion"},
    {"ED_ITEMTYPE", "ItemType"},
    {"ED_ITEMID", "ItemID"},
    {"ED_KEY", "Key"},
    {"ED_VALUE", "Value"},
    {"ED_SORT", "SortOrder"},
    kTimeStampAlias,
};

// EL_DESTSHEET is called SheetDest, whereas EH_DESTSHEET is DestinationSheet and ET_DESTSHEET is
// Sheet. Logical names cannot be derived from the column's suffix.
constexpr FieldAlias kELinks[] = {
    {"EL_SCHEMA", "SchematicNo"},
    {"EL_SCHEMAVER", "SchematicNoVersion"},
    {"EL_ITEMTYPE", "ItemType"},
    {"EL_ITEMID", "ItemID"},
    {"EL_LFDNR", "PlaceInLinks"},
    {"EL_DESTSHEET", "SheetDest"},
    {"EL_DESTID", "HotspotDest"},
    kTimeStampAlias,
};

// Both ends of a connection are items, so the usual ItemType and ItemID get the ending Source here
// to set them apart from the Dest pair.
constexpr FieldAlias kEConnections[] = {
    {"EC_SCHEMA", "SchematicNo"},
    {"EC_SCHEMAVER", "SchematicNoVersion"},
    {"EC_ITEMTYPE", "ItemTypeSource"},
    {"EC_ITEMID", "ItemIDSource"},
    {"EC_LFDNR", "PlaceInConnections"},
    {"EC_DESTTYPE", "ItemTypeDest"},
    {"EC_DESTITEM", "ItemIDDest"},
    kTimeStampAlias,
};

// PartNo and PartNoVersion bear the same names in kEParts, which is where the part that a row
// refers to is described.
constexpr FieldAlias kEPartLink[] = {
    {"EP_SCHEMA", "SchematicNo"},
    {"EP_SCHEMAVER", "SchematicNoVersion"},
    {"EP_ITEMTYPE", "ItemType"},
    {"EP_ITEMID", "ItemID"},
    {"EP_LFDNR", "PlaceInParts"},
    {"EP_PARTNO", "PartNo"},
    {"EP_PARTVER", "PartNoVersion"},
    {"EP_QUANT", "Quantity"},
    kTimeStampAlias,
};

// PartNo is the number within the schematic; LinkToMechPartNo is a separate number, declared with
// the kind that the material numbers use.
constexpr FieldAlias kEParts[] = {
    {"EP_SCHEMA", "SchematicNo"},
    {"EP_SCHEMAVER", "SchematicNoVersion"},
    {"EP_PARTNO", "PartNo"},
    {"EP_PARTVER", "PartNoVersion"},
    {"EP_VISIBLEPARTNO", "VisiblePartNo"},
    {"EP_DESCRIPTION", "Description"},
    {"EP_LINKPARTNO", "LinkToMechPartNo"},
    {"EP_LINKPARTNOVER", "LinkToMechPartNoVersion"},
    {"EP_ORDERNO", "OrderNo"},
    kTimeStampAlias,
};

// As kEItemData, but the owner is given by PartNo and PartNoVersion instead of item type and ID.
constexpr FieldAlias kEPartData[] = {
    {"ED_SCHEMA", "SchematicNo"},
    {"ED_SCHEMAVER", "SchematicNoVersion"},
    {"ED_PARTNO", "PartNo"},
    {"ED_PARTVER", "PartNoVersion"},
    {"ED_KEY", "Key"},
    {"ED_VALUE", "Value"},
    {"ED_SORT", "SortOrder"},
    kTimeStampAlias,
};

// PlaceInMechLinks counts within the schematic, as no item or sheet is named in the row.
constexpr FieldAlias kEMechLink[] = {
    {"EM_SCHEMA", "SchematicNo"},
    {"EM_SCHEMAVER", "SchematicNoVersion"},
    {"EM_LFDNR", "PlaceInMechLinks"},
    {"EM_KVARI", "Module"},
    {"EM_KVER", "ModuleVersion"},
    kTimeStampAlias,
};

// These aliases matter from 5.6 on, when the table itself begins.
constexpr FieldAlias kETrans[] = {
    {"ET_SCHEMA", "SchematicNo"},
    {"ET_SCHEMAVER", "SchematicNoVersion"},
    {"ET_TEXTID", "TextID"},
    {"ET_LANG", "Language"},
    {"ET_TEXT", "Text"},
    kTimeStampAlias,
};

// Ties each list to its table by name. The names must equal those in kSchematicTables, whose order
// is kept here as well; a new table needs a row in both.
constexpr FieldAliases kAliases[] = {
    {"ESTRUCT", kEStruct},
    {"ESCHEMAENTRY", kESchemaEntry},
    {"ESCHEMAHEAD", kESchemaHead},
    {"ETREE", kETree},
    {"ESHEET", kESheet},
    {"EHOTSPOT", kEHotspot},
    {"EITEMS", kEItems},
    {"EITEMDATA", kEItemData},
    {"ELINKS", kELinks},
    {"ECONNECTIONS", kEConnections},
    {"EPARTLINK", kEPartLink},
    {"EPARTS", kEParts},
    {"EPARTDATA", kEPartData},
    {"EMECHLINK", kEMechLink},
    {"ETRANS", kETrans},
};
// clang-format on

}  // namespace

// The span only refers to kAliases, which has static storage and so outlives every user. Being
// constinit, it is ready before any dynamic initialisation runs.
constinit const std::span<const FieldAliases> kSchematicAliases = kAliases;

}  // namespace bv::schema
