// The tables of part history, search index, substitutions, structure, enumerations, users and properties.
#include "config/catalogue/schema/Schema.h"

namespace bv::schema {
namespace {

// clang-format off
constexpr Field kHistoryFields[] = {
    Field("H_MATNR_A", L"!!Materialnummer alt", MatNr),
    Field("H_MVER_A", L"!!Materialversion alt", VerLen),
    Field("H_MATNR_N", L"!!Materialnummer neu", MatNr),
    Field("H_MVER_N", L"!!Materialversion neu", VerLen),
    Field("H_BESTFLAG", L"!!Bestellung möglich", BoolLen).Type(Boolean).Flags(15).Since(3.6L),
    Field("H_MENGE", L"!!Bestellmenge History", IntegerLen).Since(3.6L),
    Field("H_BACKFLAG", L"!!Ältere Teile anzeigen", BoolLen).Type(Boolean).Flags(15).Since(3.7L),
    Field("H_TYPE", L"!!Typ", BoolLen).Since(3.7L),
    kTimeStamp,
};
// The key leads from an old part to its successors and allows several of them. The second index
// goes the opposite way, from a new part to those it replaced.
constexpr Index kHistoryIndexes[] = {
    PrimaryKey("H_MATNR_A", "H_MVER_A", "H_MATNR_N", "H_MVER_N"),
    Index("H_MATNR_N", "H_MVER_N"),
};

// The table grew in steps: a 3.4 database has five of these fields, 3.5 adds WP_TYPE, and 3.6 adds
// WP_SPRACH and WP_USAGE, which makes eight.
constexpr Field kWebPoolFields[] = {
    Field("WP_IMAGES", L"!!Zeichnungsnummer", MatNr),
    Field("WP_VER", L"!!Zeichnungsversion", VerLen),
    Field("WP_SPRACH", L"!!Sprache", Sprkrzl).Since(3.6L),
    Field("WP_USAGE", L"!!Verwendung", Lfdnr).Since(3.6L),
    Field("WP_TYPE", L"!!Zeichnungstyp", UserDefined).Width(30).Since(3.5L),
    Field("WP_DATAWEB", L"!!Zeichnungsdaten", UserDefined).Width(10).Type(Blob),
    Field("WP_WEBINFO", L"!!Bemerkung", UserDefined),
    kTimeStamp,
};
constexpr Index kWebPoolIndexes[] = {
    PrimaryKey("WP_IMAGES", "WP_VER").Before(3.5L),
    PrimaryKey("WP_IMAGES", "WP_VER", "WP_TYPE").Since(3.5L).Before(3.6L),
    PrimaryKey("WP_IMAGES", "WP_VER", "WP_SPRACH", "WP_USAGE", "WP_TYPE").Since(3.6L),
};

// Gives each module with its version a short number, which TREEMOD uses in place of the pair.
// Width and Type turn the UserDefined field into an integer of width 4.
constexpr Field kTreeIdFields[] = {
    Field("T_ID", L"!!Interne ID", UserDefined).Width(4).Type(Integer),
    Field("T_VARI", L"!!Baugruppe", MatNr),
    Field("T_VER", L"!!Baugruppe Version", VerLen),
};
// The key resolves an ID to its module; the second index finds the ID of a module.
constexpr Index kTreeIdIndexes[] = {
    PrimaryKey("T_ID"),
    Index("T_VARI", "T_VER"),
};

// Both fields are declared like T_ID, since they hold its values. There is no time stamp in this
// table.
constexpr Field kTreeModFields[] = {
    Field("T_PARENT", L"!!Übergeordnete ID", UserDefined).Width(4).Type(Integer),
    Field("T_CHILD", L"!!Interne ID", UserDefined).Width(4).Type(Integer),
};
// Parent first finds what a module contains. The index on T_CHILD alone answers the reverse
// question, where a module is contained.
constexpr Index kTreeModIndexes[] = {
    PrimaryKey("T_PARENT", "T_CHILD"),
    Index("T_CHILD"),
};

// SC_LFDNR came with 5.7, later than the table itself (5.1). It stands beside the module columns
// it belongs to, not at the end.
constexpr Field kSChainFields[] = {
    Field("SC_VARI", L"!!Baugruppe", MatNr),
    Field("SC_VER", L"!!Baugruppe Version", VerLen),
    Field("SC_LFDNR", L"!!Baugruppe Laufende Nummer", Lfdnr).Since(5.7L),
    Field("SC_MATNR", L"!!Materialnummer", MatNr),
    Field("SC_MVER", L"!!Materialversion", VerLen),
    Field("SC_ST_SOURCE", L"!!Source Set", MatNr),
    Field("SC_ST_SOURCE_VER", L"!!Source Set Ver", VerLen),
    Field("SC_BACKFLAG", L"!!Ersetzungsrichtung", BoolLen).Type(Boolean).Flags(15),
    Field("SC_ST_DEST", L"!!Ziel Set", MatNr),
    Field("SC_ST_DEST_VER", L"!!Ziel Set Ver", VerLen),
    Field("SC_ST_DEST_SORT", L"!!Sortierung", IntegerLen),
    kTimeStamp,
};
// From 5.7 on the key has ten names, which is exactly Index::kMaxFields; one more would not
// compile until that limit is raised. Before 5.7 it is the same key without SC_LFDNR, nine names.
// Since and Before use the same threshold, so 5.7 itself takes the longer key and no version has
// two or none.
constexpr Index kSChainIndexes[] = {
    PrimaryKey("SC_VARI", "SC_VER", "SC_LFDNR", "SC_MATNR", "SC_MVER", "SC_ST_SOURCE", "SC_ST_SOURCE_VER",
               "SC_BACKFLAG", "SC_ST_DEST", "SC_ST_DEST_VER").Since(5.7L),
    PrimaryKey("SC_VARI", "SC_VER", "SC_MATNR", "SC_MVER", "SC_ST_SOURCE", "SC_ST_SOURCE_VER", "SC_BACKFLAG",
               "SC_ST_DEST", "SC_ST_DEST_VER").Before(5.7L),
    Index("SC_ST_DEST", "SC_ST_DEST_VER"),
};

// The set itself holds just its order flag; its contents are the rows of S_ITEMS with the same
// number and version.
constexpr Field kSSetFields[] = {
    Field("ST_ST_NR", L"!!Set Nummer", MatNr),
    Field("ST_VER", L"!!Set Version", VerLen),
    Field("ST_BESTFLAG", L"!!Bestellbar", BoolLen).Type(Boolean).Flags(15),
    kTimeStamp,
};
constexpr Index kSSetIndexes[] = {
    PrimaryKey("ST_ST_NR", "ST_VER"),
};

// SI_SEQNR is a true integer through Type, whereas SI_LFDNR and SI_MENGE have the same kind but
// remain strings. It exists from 5.7 on, although the table starts at 5.1.
constexpr Field kSItemsFields[] = {
    Field("SI_ST_NR", L"!!Set Nummer", MatNr),
    Field("SI_ST_VER", L"!!Set Version", VerLen),
    Field("SI_LFDNR", L"!!Set Laufende Nummer", IntegerLen),
    Field("SI_MATNR", L"!!Materialnummer", MatNr),
    Field("SI_MVER", L"!!Materialversion", VerLen),
    Field("SI_MENGE", L"!!Menge", IntegerLen).Flags(5),
    Field("SI_MENGEART", L"!!Mengeneinheit", TextKurz).Flags(5),
    Field("SI_SEQNR", L"!!Reihenfolgenummer", IntegerLen).Type(Integer).Flags(15).Since(5.7L),
    kTimeStamp,
};
// The second index finds the sets in which a material occurs. SI_SEQNR is in neither index, so
// both hold for versions before 5.7 as well.
constexpr Index kSItemsIndexes[] = {
    PrimaryKey("SI_ST_NR", "SI_ST_VER", "SI_LFDNR"),
    Index("SI_MATNR", "SI_MVER"),
};

// S_TEXT has the flags 21, that is 13 without 8 but with 16, and is marked TextNumber; fields with
// these flags carry both marks throughout. S_ICON is a Picture, not a Blob. S_SEQNR exists from
// 4.6 and S_KLFDNR from 4.8: a 4.7 database has the first and not the second.
constexpr Field kStruktFields[] = {
    Field("S_KNOTEN", L"!!Strukturknoten", MatNr),
    Field("S_VER", L"!!Strukturknoten Version", VerLen),
    Field("S_LFDNR", L"!!Strukturknoten lfd. Nummer", Lfdnr),
    Field("S_VKNOTEN", L"!!Verweisknoten", MatNr),
    Field("S_VVER", L"!!Verweisknoten Version", VerLen),
    Field("S_TEXT", L"!!Struktur Knotenname", MatNr).Flags(21).TextNumber(),
    Field("S_TYP", L"!!Struktur Knotentyp", BoolLen),
    Field("S_ICON", L"!!Stuktureinstieg Grafikname", MatNr).Type(Picture),
    Field("S_KVARI", L"!!Baugruppe", MatNr),
    Field("S_KVER", L"!!Baugruppe Version", VerLen),
    Field("S_SEQNR", L"!!Reihenfolgenummer", IntegerLen).Type(Integer).Flags(15).Since(4.6L),
    Field("S_KLFDNR", L"!!Laufende Nummer Kapitel", Lfdnr).Since(4.8L),
    kTimeStamp,
};
// The key lists the references below a node. The other two work backwards, from a child node and
// from a module to the nodes that refer to them.
constexpr Index kStruktIndexes[] = {
    PrimaryKey("S_KNOTEN", "S_VER", "S_LFDNR"),
    Index("S_VKNOTEN", "S_VVER"),
    Index("S_KVARI", "S_KVER"),
};

// All three graphics are Blobs of declared width 10. I_DATAPRT exists from 4.4 on, so a reader of
// an older database cannot ask for it.
constexpr Field kIconsFields[] = {
    Field("I_ICON", L"!!Zusatzgrafik Name", FileNameLen),
    Field("I_DATA", L"!!Zusatzgrafik", UserDefined).Width(10).Type(Blob),
    Field("I_INETDATA", L"!!Zusatzgrafik (TRQ)", UserDefined).Width(10).Type(Blob),
    Field("I_HINT", L"!!Zusatzgrafik Hinweis", MatNr).Flags(21).TextNumber().Since(3.9L),
    Field("I_DATAPRT", L"!!Zusatzgrafik für Druck", UserDefined).Width(10).Type(Blob).Since(4.4L),
    kTimeStamp,
};
// The name alone is the key: there is no version or language, so a graphic exists once per name.
constexpr Index kIconsIndexes[] = {
    PrimaryKey("I_ICON"),
};

// E_TEXT is a TextNumber field with the flags 21, while E_TOKEN is an ordinary string. The flags
// 15 on the graphic columns add the bit of value 2 to the default.
constexpr Field kEnumFields[] = {
    Field("E_NAME", L"!!Aufzählung Name", MatNr),
    Field("E_TOKEN", L"!!Aufzählung Wert", TextKurz),
    Field("E_TEXT", L"!!Aufzählung Text", MatNr).Flags(21).TextNumber(),
    Field("E_ICONDATA", L"!!Aufzählung Grafik", UserDefined).Width(10).Type(Blob).Flags(15),
    Field("E_SHOWICON", L"!!Aufzählung Darstellung", TextKurz).Flags(15),
    kTimeStamp,
};
// A token is unique within its enumeration; different enumerations may use the same one.
constexpr Index kEnumIndexes[] = {
    PrimaryKey("E_NAME", "E_TOKEN"),
};

// E_VALUE has the kind of E_NAME and E_DEFAULT that of E_TOKEN, so the values fit the columns of
// ENUM. E_DEFAULT follows one version after the table, with 4.1.
constexpr Field kEnumLinkFields[] = {
    Field("E_FELD", L"!!Aufzählung Verweis", MatNr).Flags(15),
    Field("E_VALUE", L"!!Aufzählung Name", MatNr).Flags(15),
    Field("E_DEFAULT", L"!!Default", TextKurz).Flags(15).Since(4.1L),
    kTimeStamp,
};
// With E_FELD as the whole key, it can be linked to one enumeration at most, while an enumeration
// may serve many links.
constexpr Index kEnumLinkIndexes[] = {
    PrimaryKey("E_FELD"),
};

// U_INACTIVE, new with 5.8, stands behind the time stamp, where other tables put later fields
// before it. Readers rely on the position, so it must not be moved to match them.
constexpr Field kUserGroupFields[] = {
    Field("U_UGID", L"!!Benutzer-/Gruppen-ID", GUID),
    Field("U_TYPE", L"!!Typ des Eintrags", BoolLen),
    Field("U_NAME", L"!!Name", TextLang),
    kTimeStamp,
    Field("U_INACTIVE", L"!!Inaktiv", BoolLen).Type(Boolean).Flags(15).Since(5.8L),
};
// The second index lists all entries of one type without going through the IDs.
constexpr Index kUserGroupIndexes[] = {
    PrimaryKey("U_UGID"),
    Index("U_TYPE"),
};

// Both columns have the kind GUID, like U_UGID, whose values they refer to.
constexpr Field kGroupEntryFields[] = {
    Field("G_GID", L"!!Gruppen-ID", GUID),
    Field("G_UID", L"!!Benutzer-ID", GUID),
    kTimeStamp,
};
// A user can be in many groups, but only once in each. The key begins with the group, so it serves
// lists of members better than lists of a user's groups.
constexpr Index kGroupEntryIndexes[] = {
    PrimaryKey("G_GID", "G_UID"),
};

// F_ALLOW stays a string of BoolLen, as no Type turns it into a Boolean.
constexpr Field kGroupFuncFields[] = {
    Field("F_UGID", L"!!Gruppen-ID", GUID),
    Field("F_FID", L"!!Funktions-ID", GUID),
    Field("F_ALLOW", L"!!Erlaubt", BoolLen),
    kTimeStamp,
};
// One row per group and function, so a function cannot be both allowed and refused for the same
// group.
constexpr Index kGroupFuncIndexes[] = {
    PrimaryKey("F_UGID", "F_FID"),
};

// Both strings have the default width of UserDefined, since no Width is given.
constexpr Field kKeyValueFields[] = {
    Field("KV_KEY", L"!!Schlüssel", UserDefined),
    Field("KV_VALUE", L"!!Wert", UserDefined),
    kTimeStamp,
};
// A key occurs once; a new value has to replace the old row.
constexpr Index kKeyValueIndexes[] = {
    PrimaryKey("KV_KEY"),
};

// A property belongs to a place in a module, to a material, or to whatever the five leading
// columns name together. Its content may be a Memo in C_TEXT or a Blob in C_DATA. C_KEY is
// declared with VerLen, the kind of the version columns, and so gets their default width.
constexpr Field kCustPropFields[] = {
    Field("C_KVARI", L"!!Baugruppe", MatNr),
    Field("C_KVER", L"!!Baugruppe Version", VerLen),
    Field("C_KLFDNR", L"!!Laufende Nummer", Lfdnr),
    Field("C_MATNR", L"!!Materialnummer", MatNr),
    Field("C_MVER", L"!!Materialversion", VerLen),
    Field("C_KEY", L"!!Schlüssel", VerLen),
    Field("C_SPRACH", L"!!Sprache", Sprkrzl),
    Field("C_TEXT", L"!!Text", UserDefined).Width(10).Type(Memo),
    Field("C_DATATYPE", L"!!Datentyp", Lfdnr),
    Field("C_DATA", L"!!(Binär-)Daten", UserDefined).Width(10).Type(Blob),
    kTimeStamp,
};
// The language ends the key, so a property can have a row for each language. C_DATATYPE is outside
// it: the same property cannot exist twice with different types.
constexpr Index kCustPropIndexes[] = {
    PrimaryKey("C_KVARI", "C_KVER", "C_KLFDNR", "C_MATNR", "C_MVER", "C_KEY", "C_SPRACH"),
};

// HISTORY, STRUKT and ICONS give no In and thus exist in every version; the default limits are
// infinite. HISTORY alone sets Options, the others get value-initialised ones. A table's versions
// should enclose those of its fields: CUSTPROP, for example, begins with 3.8, and its fields need
// no limits. The flags are sums, so 7 is 5 plus 2, and 15 is 7 plus 8.
constexpr Table kTables[] = {
    {.Name = "HISTORY", .Caption = L"!!Bauteilhistorie", .Flags = 7, .Options = DefaultTableOptions,
     .Fields = kHistoryFields, .Indexes = kHistoryIndexes},
    {.Name = "WEBPOOL", .Caption = L"!!interne TRQ-Tabelle WEBPOOL", .Flags = 5, .In = Since(3.4L),
     .Fields = kWebPoolFields, .Indexes = kWebPoolIndexes},
    {.Name = "TREEID", .Caption = L"!!Baugruppen-ID", .Flags = 5, .In = Since(4.3L),
     .Fields = kTreeIdFields, .Indexes = kTreeIdIndexes},
    {.Name = "TREEMOD", .Caption = L"!!Baugruppen-Suchindex", .Flags = 5, .In = Since(4.3L),
     .Fields = kTreeModFields, .Indexes = kTreeModIndexes},
    {.Name = "S_CHAIN", .Caption = L"!!Substitution", .Flags = 7, .In = Since(5.1L),
     .Fields = kSChainFields, .Indexes = kSChainIndexes},
    {.Name = "S_SET", .Caption = L"!!Substitutions Set", .Flags = 7, .In = Since(5.1L),
     .Fields = kSSetFields, .Indexes = kSSetIndexes},
    {.Name = "S_ITEMS", .Caption = L"!!Substitutions Items", .Flags = 7, .In = Since(5.1L),
     .Fields = kSItemsFields, .Indexes = kSItemsIndexes},
    {.Name = "STRUKT", .Caption = L"!!Katalogstruktur", .Flags = 15,
     .Fields = kStruktFields, .Indexes = kStruktIndexes},
    {.Name = "ICONS", .Caption = L"!!Zusatzgrafiken", .Flags = 5,
     .Fields = kIconsFields, .Indexes = kIconsIndexes},
    {.Name = "ENUM", .Caption = L"!!Aufzählung", .Flags = 5, .In = Since(4.0L),
     .Fields = kEnumFields, .Indexes = kEnumIndexes},
    {.Name = "ENUMLINK", .Caption = L"!!Aufzählungslinks", .Flags = 5, .In = Since(4.0L),
     .Fields = kEnumLinkFields, .Indexes = kEnumLinkIndexes},
    {.Name = "USERGROUP", .Caption = L"!!Benutzer/Gruppen", .Flags = 1, .In = Since(3.3L),
     .Fields = kUserGroupFields, .Indexes = kUserGroupIndexes},
    {.Name = "GROUPENTRY", .Caption = L"!!Gruppeneinträge", .Flags = 1, .In = Since(3.3L),
     .Fields = kGroupEntryFields, .Indexes = kGroupEntryIndexes},
    {.Name = "GROUPFUNC", .Caption = L"!!Funktionsfreigaben", .Flags = 1, .In = Since(3.3L),
     .Fields = kGroupFuncFields, .Indexes = kGroupFuncIndexes},
    {.Name = "KEYVALUE", .Caption = L"!!Key-Value", .Flags = 1, .In = Since(3.5L),
     .Fields = kKeyValueFields, .Indexes = kKeyValueIndexes},
    {.Name = "CUSTPROP", .Caption = L"!!Eigenschaften", .Flags = 5, .In = Since(3.8L),
     .Fields = kCustPropFields, .Indexes = kCustPropIndexes},
};
// clang-format on

}  // namespace

// Holds no tables itself, just the address and length of kTables. The length is taken from the
// array, so a table added above is included without further changes.
constinit const std::span<const Table> kStructureTables = kTables;

}  // namespace bv::schema
