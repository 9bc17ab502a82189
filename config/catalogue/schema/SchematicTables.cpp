// The tables of schematics (circuit diagrams).
#include "config/catalogue/schema/Schema.h"

namespace bv::schema {
namespace {

// clang-format off
constexpr Field kEStructFields[] = {
    Field("ES_KEY", L"!!Strukturknoten", MatNr),
    Field("ES_KEYVER", L"!!Strukturknotenversion", VerLen),
    Field("ES_LFDNR", L"!!Laufende Nummer", Lfdnr),
    Field("ES_KEYDEST", L"!!Strukturknoten Verweis", MatNr),
    Field("ES_KEYDESTVER", L"!!Strukturknotenversion Verweis", VerLen),
    Field("ES_DESTSCHEMAENTRY", L"!!Verweis Schaltplan", EDocuID),
    Field("ES_DESTSCHEMAENTRYVER", L"!!Verweis Schaltplanversion", VerLen),
    Field("ES_TITLE", L"!!Titel", MatNr).Flags(21).TextNumber(),
    kTimeStamp,
};
// ES_LFDNR lets one node have several rows, one for each reference. Index takes the names as plain
// strings and does not compare them with the fields, so a renamed field must be renamed here too.
constexpr Index kEStructIndexes[] = {
    PrimaryKey("ES_KEY", "ES_KEYVER", "ES_LFDNR"),
};

// The first pair of number and version is the entry that is looked up, the second the single
// schematic it resolves to. Both pairs use the same kinds, hence the same default widths.
constexpr Field kESchemaEntryFields[] = {
    Field("EH_SCHEMAENTRY", L"!!Schaltplannummer", EDocuID),
    Field("EH_SCHEMAENTRYVER", L"!!Schaltplannummerversion", VerLen),
    Field("EH_LANG", L"!!Sprache", Sprkrzl),
    Field("EH_SCHEMA", L"!!Verweis einzelner Plan", EDocuID),
    Field("EH_SCHEMAVER", L"!!Verweis einzelner Planversion", VerLen),
    kTimeStamp,
};
// With the language in the key, one entry can lead to a different schematic for each language, but
// to no more than one per language.
constexpr Index kESchemaEntryIndexes[] = {
    PrimaryKey("EH_SCHEMAENTRY", "EH_SCHEMAENTRYVER", "EH_LANG"),
};

constexpr Field kESchemaHeadFields[] = {
    Field("EH_SCHEMA", L"!!Schaltplannummer", EDocuID),
    Field("EH_SCHEMAVER", L"!!Schaltplannummerversion", VerLen),
    Field("EH_TITLE", L"!!Titel", TextLang),
    Field("EH_DATAVER", L"!!Datenversion", UserDefined).Width(3).Flags(15).Since(5.6L),
    Field("EH_LANGS", L"!!Sprachen", UserDefined).Flags(15).Since(5.6L),
    kTimeStamp,
};
// The language is no part of this key, unlike in ESCHEMAENTRY. Since neither column belongs to the
// fields added with 5.6, one key serves every version of the table.
constexpr Index kESchemaHeadIndexes[] = {
    PrimaryKey("EH_SCHEMA", "EH_SCHEMAVER"),
};

// ET_KEY and ET_DESTKEY share a kind because the target of one row is the chapter key of others.
// ET_DESTSHEET has the kind of ES_SHEET for the same reason.
constexpr Field kETreeFields[] = {
    Field("ET_SCHEMA", L"!!Schaltplannummer", EDocuID),
    Field("ET_SCHEMAVER", L"!!Schaltplannummerversion", VerLen),
    Field("ET_KEY", L"!!Kapitelnummer", EDocuID),
    Field("ET_LFDNR", L"!!Laufende Nummer", Lfdnr),
    Field("ET_DESTKEY", L"!!Kapitelnummer Verweis", EDocuID),
    Field("ET_DESTSHEET", L"!!Schaltplanblatt Verweis", EDocuID),
    Field("ET_TITLE", L"!!Titel", TextLang),
    kTimeStamp,
};
// The running number comes last, so the rows of one chapter lie together in the index and in their
// sequence.
constexpr Index kETreeIndexes[] = {
    PrimaryKey("ET_SCHEMA", "ET_SCHEMAVER", "ET_KEY", "ET_LFDNR"),
};

// ES_DATA needs both calls: without Width it would have the default of UserDefined, and without
// Type it would be a string like the other fields.
constexpr Field kESheetFields[] = {
    Field("ES_SCHEMA", L"!!Schaltplannummer", EDocuID),
    Field("ES_SCHEMAVER", L"!!Schaltplannummerversion", VerLen),
    Field("ES_SHEET", L"!!Schaltplanblatt", EDocuID),
    Field("ES_TITLE", L"!!Titel", TextLang),
    Field("ES_TYPE", L"!!Typ", TextKurz),
    Field("ES_NAME", L"!!Bezeichnung", TextLang),
    Field("ES_DATA", L"!!Grafikdaten", UserDefined).Width(10).Type(Blob),
    kTimeStamp,
};
// A sheet is unique only within its schematic and version, so a reference to a sheet needs all
// three values.
constexpr Index kESheetIndexes[] = {
    PrimaryKey("ES_SCHEMA", "ES_SCHEMAVER", "ES_SHEET"),
};

// Kinds such as IntegerLen and BoolLen set the default width and leave the type alone, so
// positions and types are strings here. Six fields came with 5.5: a 5.4 database has 12 fields, a
// 5.5 database 18. They stand before the time stamp, and this order is part of the description.
constexpr Field kEHotspotFields[] = {
    Field("EH_SCHEMA", L"!!Schaltplannummer", EDocuID),
    Field("EH_SCHEMAVER", L"!!Schaltplannummerversion", VerLen),
    Field("EH_SHEET", L"!!Schaltplanblatt", EDocuID),
    Field("EH_LFDNR", L"!!Laufende Nummer", Lfdnr),
    Field("EH_LEFT", L"!!Position links", IntegerLen),
    Field("EH_TOP", L"!!Position oben", IntegerLen),
    Field("EH_RIGHT", L"!!Position rechts", IntegerLen),
    Field("EH_BOTTOM", L"!!Position unten", IntegerLen),
    Field("EH_ID", L"!!ID Hotspot", EDocuID),
    Field("EH_ITEMTYPE", L"!!Typ", BoolLen),
    Field("EH_ITEMID", L"!!ID Element", EDocuID),
    Field("EH_LINKTYPE", L"!!Linktyp", BoolLen).Since(5.5L),
    Field("EH_DESTSHEET", L"!!Ziel: Blatt", EDocuID).Since(5.5L),
    Field("EH_DESTZOOM", L"!!Ziel: Zoomfaktor", IntegerLen).Since(5.5L),
    Field("EH_DESTTOP", L"!!Ziel: Oben", IntegerLen).Since(5.5L),
    Field("EH_DESTLEFT", L"!!Ziel: Links", IntegerLen).Since(5.5L),
    Field("EH_DESCRIPTION", L"!!Hotspotbeschreibung", TextKurz).Flags(5).Since(5.5L),
    kTimeStamp,
};
// The key uses the running number, not EH_ID, so several areas of a sheet may carry the same
// hotspot ID.
constexpr Index kEHotspotIndexes[] = {
    PrimaryKey("EH_SCHEMA", "EH_SCHEMAVER", "EH_SHEET", "EH_LFDNR"),
};

// EI_ISSUBITEM becomes a Boolean through Type; the other BoolLen fields, such as EI_ITEMTYPE,
// remain strings. Flags 5 on the name and the description is 13 without the bit of value 8.
constexpr Field kEItemsFields[] = {
    Field("EI_SCHEMA", L"!!Schaltplannummer", EDocuID),
    Field("EI_SCHEMAVER", L"!!Schaltplannummerversion", VerLen),
    Field("EI_ITEMTYPE", L"!!Typ", BoolLen),
    Field("EI_ITEMID", L"!!ID Element", EDocuID),
    Field("EI_SORT", L"!!Sortierfeld", EDocuID),
    Field("EI_PARENTTYPE", L"!!Typ Elternelement", BoolLen),
    Field("EI_PARENTID", L"!!ID Elternelement", EDocuID),
    Field("EI_MAINSHEET", L"!!Blatt des Haupteinbauortes", EDocuID),
    Field("EI_MAINID", L"!!Hotspot-ID des Haupteinbauortes", EDocuID),
    Field("EI_NAME", L"!!Name", TextKurz).Flags(5),
    Field("EI_NODECAPTION", L"!!Name im Baum", TextKurz),
    Field("EI_DESCRIPTION", L"!!Beschreibung", TextLang).Flags(5),
    Field("EI_ISSUBITEM", L"!!Kennzeichen Unterelement", BoolLen).Type(Boolean).Flags(15),
    kTimeStamp,
};
// The second index finds the children of an item. The primary key cannot do that, as it goes on
// with the item's own type and ID after the schematic.
constexpr Index kEItemsIndexes[] = {
    PrimaryKey("EI_SCHEMA", "EI_SCHEMAVER", "EI_ITEMTYPE", "EI_ITEMID"),
    Index("EI_SCHEMA", "EI_SCHEMAVER", "EI_PARENTTYPE", "EI_PARENTID"),
};

// Free properties of an item, one per row, so a new property needs no new column. ED_SORT has the
// kind of a running number, unlike EI_SORT, which is declared as an ID.
constexpr Field kEItemDataFields[] = {
    Field("ED_SCHEMA", L"!!Schaltplannummer", EDocuID),
    Field("ED_SCHEMAVER", L"!!Schaltplannummerversion", VerLen),
    Field("ED_ITEMTYPE", L"!!Typ", BoolLen),
    Field("ED_ITEMID", L"!!ID Element", EDocuID),
    Field("ED_KEY", L"!!Schlüssel", TextKurz),
    Field("ED_VALUE", L"!!Wert", TextLang),
    Field("ED_SORT", L"!!Sortierfeld", Lfdnr),
    kTimeStamp,
};
// Each property can occur once per item. ED_SORT is outside the key, so two properties may share a
// sort value.
constexpr Index kEItemDataIndexes[] = {
    PrimaryKey("ED_SCHEMA", "ED_SCHEMAVER", "ED_ITEMTYPE", "ED_ITEMID", "ED_KEY"),
};

// A link goes from an item to a hotspot on a sheet. No schematic is named for the target, so the
// row itself holds just the one of its source.
constexpr Field kELinksFields[] = {
    Field("EL_SCHEMA", L"!!Schaltplannummer", EDocuID),
    Field("EL_SCHEMAVER", L"!!Schaltplannummerversion", VerLen),
    Field("EL_ITEMTYPE", L"!!Typ", BoolLen),
    Field("EL_ITEMID", L"!!ID Element", EDocuID),
    Field("EL_LFDNR", L"!!Laufende Nummer", Lfdnr),
    Field("EL_DESTSHEET", L"!!Blatt Ziel", EDocuID),
    Field("EL_DESTID", L"!!Hotspot Ziel", EDocuID),
    kTimeStamp,
};
// The running number allows an item several links, even to the same target.
constexpr Index kELinksIndexes[] = {
    PrimaryKey("EL_SCHEMA", "EL_SCHEMAVER", "EL_ITEMTYPE", "EL_ITEMID", "EL_LFDNR"),
};

// Source and target are both items, unlike in ELINKS, whose target is a sheet and a hotspot.
constexpr Field kEConnectionsFields[] = {
    Field("EC_SCHEMA", L"!!Schaltplannummer", EDocuID),
    Field("EC_SCHEMAVER", L"!!Schaltplannummerversion", VerLen),
    Field("EC_ITEMTYPE", L"!!Typ Quelle", BoolLen),
    Field("EC_ITEMID", L"!!ID Element Quelle", EDocuID),
    Field("EC_LFDNR", L"!!Laufende Nummer", Lfdnr),
    Field("EC_DESTTYPE", L"!!Typ Ziel", EDocuID),
    Field("EC_DESTITEM", L"!!ID Element Ziel", EDocuID),
    kTimeStamp,
};
// The key starts from the source, and no index covers the target columns: finding the connections
// that lead to an item is not supported by an index.
constexpr Index kEConnectionsIndexes[] = {
    PrimaryKey("EC_SCHEMA", "EC_SCHEMAVER", "EC_ITEMTYPE", "EC_ITEMID", "EC_LFDNR"),
};

// Joins items to the rows of EPARTS: EP_PARTNO and EP_PARTVER have the same kinds in both tables.
// EP_QUANT is a string despite IntegerLen, as no Type is given.
constexpr Field kEPartLinkFields[] = {
    Field("EP_SCHEMA", L"!!Schaltplannummer", EDocuID),
    Field("EP_SCHEMAVER", L"!!Schaltplannummerversion", VerLen),
    Field("EP_ITEMTYPE", L"!!Typ", BoolLen),
    Field("EP_ITEMID", L"!!ID Element", EDocuID),
    Field("EP_LFDNR", L"!!Laufende Nummer", Lfdnr),
    Field("EP_PARTNO", L"!!Artikelnummer", EDocuID),
    Field("EP_PARTVER", L"!!Artikelnummerversion", VerLen),
    Field("EP_QUANT", L"!!Menge", IntegerLen).Flags(5),
    kTimeStamp,
};
// The primary key leads from an item to its parts, the second index from a part back to the items
// that use it.
constexpr Index kEPartLinkIndexes[] = {
    PrimaryKey("EP_SCHEMA", "EP_SCHEMAVER", "EP_ITEMTYPE", "EP_ITEMID", "EP_LFDNR"),
    Index("EP_SCHEMA", "EP_SCHEMAVER", "EP_PARTNO", "EP_PARTVER"),
};

// EP_PARTNO is an ID of the schematic world, whereas EP_LINKPARTNO and EP_ORDERNO have the kind
// MatNr, like the material numbers of the other tables. The two kinds must not be swapped, since
// the kind determines the default width.
constexpr Field kEPartsFields[] = {
    Field("EP_SCHEMA", L"!!Schaltplannummer", EDocuID),
    Field("EP_SCHEMAVER", L"!!Schaltplannummerversion", VerLen),
    Field("EP_PARTNO", L"!!Artikelnummer", EDocuID),
    Field("EP_PARTVER", L"!!Artikelnummerversion", VerLen),
    Field("EP_VISIBLEPARTNO", L"!!Angezeigte Artikelnummer", EDocuID).Flags(5),
    Field("EP_DESCRIPTION", L"!!Bezeichnung", TextLang).Flags(5),
    Field("EP_LINKPARTNO", L"!!Verweis mechanische Teilenummer", MatNr),
    Field("EP_LINKPARTNOVER", L"!!Verweis mechanische Teilenummerversion", VerLen),
    Field("EP_ORDERNO", L"!!Bestellnummer", MatNr).Flags(5),
    kTimeStamp,
};
// Both further indexes search by the mechanical part. The second stays within one schematic; the
// third leaves the schematic out, so it can find a part across all of them, which an index
// beginning with EP_SCHEMA serves poorly.
constexpr Index kEPartsIndexes[] = {
    PrimaryKey("EP_SCHEMA", "EP_SCHEMAVER", "EP_PARTNO", "EP_PARTVER"),
    Index("EP_SCHEMA", "EP_SCHEMAVER", "EP_LINKPARTNO", "EP_LINKPARTNOVER"),
    Index("EP_LINKPARTNO", "EP_LINKPARTNOVER"),
};

// The counterpart of EITEMDATA for parts, with the same ED_ names for key, value and sorting. A
// change to one table does not reach the other.
constexpr Field kEPartDataFields[] = {
    Field("ED_SCHEMA", L"!!Schaltplannummer", EDocuID),
    Field("ED_SCHEMAVER", L"!!Schaltplannummerversion", VerLen),
    Field("ED_PARTNO", L"!!Artikelnummer", EDocuID),
    Field("ED_PARTVER", L"!!Artikelnummerversion", VerLen),
    Field("ED_KEY", L"!!Schlüssel", TextKurz),
    Field("ED_VALUE", L"!!Wert", TextLang),
    Field("ED_SORT", L"!!Sortierfeld", Lfdnr),
    kTimeStamp,
};
// The part's version is in the key, so each version of a part has properties of its own.
constexpr Index kEPartDataIndexes[] = {
    PrimaryKey("ED_SCHEMA", "ED_SCHEMAVER", "ED_PARTNO", "ED_PARTVER", "ED_KEY"),
};

// Links a whole schematic, not a single item, to a module of the mechanical catalogue; EM_KVARI
// and EM_KVER use the kinds that modules have elsewhere.
constexpr Field kEMechLinkFields[] = {
    Field("EM_SCHEMA", L"!!Schaltplannummer", EDocuID),
    Field("EM_SCHEMAVER", L"!!Schaltplannummerversion", VerLen),
    Field("EM_LFDNR", L"!!Laufende Nummer", Lfdnr),
    Field("EM_KVARI", L"!!Baugruppe", MatNr),
    Field("EM_KVER", L"!!Baugruppe Version", VerLen),
    kTimeStamp,
};
// The module is not in the key, so nothing here keeps a schematic from naming the same module
// twice under different running numbers.
constexpr Index kEMechLinkIndexes[] = {
    PrimaryKey("EM_SCHEMA", "EM_SCHEMAVER", "EM_LFDNR"),
};

// The fields have no Since of their own although they begin with 5.6: the table's versions already
// say so. ET_TEXTID keeps the default width of UserDefined.
constexpr Field kETransFields[] = {
    Field("ET_SCHEMA", L"!!Schaltplannummer", EDocuID),
    Field("ET_SCHEMAVER", L"!!Schaltplannummerversion", VerLen),
    Field("ET_TEXTID", L"!!Text-ID", UserDefined).Flags(15),
    Field("ET_LANG", L"!!Sprachkürzel", Sprkrzl),
    Field("ET_TEXT", L"!!Text", TextLang),
    kTimeStamp,
};
// One text per ID and language; the language last keeps the translations of a text together.
constexpr Index kETransIndexes[] = {
    PrimaryKey("ET_SCHEMA", "ET_SCHEMAVER", "ET_TEXTID", "ET_LANG"),
};

constexpr Table kTables[] = {
    {.Name = "ESTRUCT", .Caption = L"!!Schaltpläne Struktur", .Flags = 15, .In = Since(4.8L),
     .Fields = kEStructFields, .Indexes = kEStructIndexes},
    {.Name = "ESCHEMAENTRY", .Caption = L"!!Schaltpläne Pläne", .Flags = 5, .In = Since(4.8L),
     .Fields = kESchemaEntryFields, .Indexes = kESchemaEntryIndexes},
    {.Name = "ESCHEMAHEAD", .Caption = L"!!Schaltpläne einzelner Plan", .Flags = 5, .In = Since(4.8L),
     .Fields = kESchemaHeadFields, .Indexes = kESchemaHeadIndexes},
    {.Name = "ETREE", .Caption = L"!!Schaltpläne Planstruktur", .Flags = 5, .In = Since(4.8L),
     .Fields = kETreeFields, .Indexes = kETreeIndexes},
    {.Name = "ESHEET", .Caption = L"!!Schaltpläne Seite", .Flags = 5, .In = Since(4.8L),
     .Fields = kESheetFields, .Indexes = kESheetIndexes},
    {.Name = "EHOTSPOT", .Caption = L"!!Schaltpläne Hotspots", .Flags = 5, .In = Since(4.8L),
     .Fields = kEHotspotFields, .Indexes = kEHotspotIndexes},
    {.Name = "EITEMS", .Caption = L"!!Schaltpläne Elemente", .Flags = 5, .In = Since(4.8L),
     .Fields = kEItemsFields, .Indexes = kEItemsIndexes},
    {.Name = "EITEMDATA", .Caption = L"!!Schaltpläne Elementeeigenschaften", .Flags = 5, .In = Since(4.8L),
     .Fields = kEItemDataFields, .Indexes = kEItemDataIndexes},
    {.Name = "ELINKS", .Caption = L"!!Schaltpläne Verlinkung", .Flags = 5, .In = Since(4.8L),
     .Fields = kELinksFields, .Indexes = kELinksIndexes},
    {.Name = "ECONNECTIONS", .Caption = L"!!Schaltpläne Verbindungen", .Flags = 5, .In = Since(4.8L),
     .Fields = kEConnectionsFields, .Indexes = kEConnectionsIndexes},
    {.Name = "EPARTLINK", .Caption = L"!!Schaltpläne Artikel Verweis", .Flags = 5, .In = Since(4.8L),
     .Fields = kEPartLinkFields, .Indexes = kEPartLinkIndexes},
    {.Name = "EPARTS", .Caption = L"!!Schaltpläne Artikel", .Flags = 5, .In = Since(4.8L),
     .Fields = kEPartsFields, .Indexes = kEPartsIndexes},
    {.Name = "EPARTDATA", .Caption = L"!!Schaltpläne Artikeleigenschaften", .Flags = 5, .In = Since(4.8L),
     .Fields = kEPartDataFields, .Indexes = kEPartDataIndexes},
    {.Name = "EMECHLINK", .Caption = L"!!Schaltpläne Verlinkung zu Mechanik", .Flags = 5, .In = Since(4.8L),
     .Fields = kEMechLinkFields, .Indexes = kEMechLinkIndexes},
    {.Name = "ETRANS", .Caption = L"!!Schaltpläne Übersetzungen", .Flags = 5, .In = Since(5.6L),
     .Fields = kETransFields, .Indexes = kETransIndexes},
};
// clang-format on

}  // namespace

// A const at namespace scope would be local to this file; the extern declaration in Schema.h makes
// it visible to others. The span points into kTables, whose own spans point to the arrays above,
// all of them with static storage.
constinit const std::span<const Table> kSchematicTables = kTables;

}  // namespace bv::schema
