// The tables of materials, parts lists, drawings, documents and notes.
#include "config/catalogue/schema/Schema.h"

namespace bv::schema {
namespace {

// clang-format off
constexpr Field kMatFields[] = {
    Field("M_MATNR", L"!!Materialnummer", MatNr).Flags(5),
    Field("M_VER", L"!!Material Version", VerLen),
    Field("M_TEXTNR", L"!!Benennung", MatNr).Flags(21).TextNumber(),
    Field("M_BESTNR", L"!!Bestellnummer", MatNr).Flags(5),
    Field("M_BESTFLAG", L"!!Bestellbar", BoolLen).Type(Boolean).Flags(15),
    Field("M_STATUS", L"!!Status", BoolLen).Flags(15),
    kTimeStamp,
};
// The version is part of the key, so one material number can have several rows. M_TEXTNR and
// M_BESTNR have indexes of their own because a search by either cannot start from the key.
constexpr Index kMatIndexes[] = {
    PrimaryKey("M_MATNR", "M_VER"),
    Index("M_TEXTNR"),
    Index("M_BESTNR"),
};

// The kind sets the width, not the meaning: K_POS and K_EBENE are no material numbers but as wide
// as one, so a change to the width of MatNr, 24 by default, reaches them too.
constexpr Field kKatalogFields[] = {
    Field("K_VARI", L"!!Baugruppe", MatNr),
    Field("K_VER", L"!!Baugruppe Version", VerLen),
    Field("K_LFDNR", L"!!Laufende Nummer", Lfdnr),
    Field("K_SACH", L"!!Sachnummer", MatNr),
    Field("K_SVER", L"!!Sachnummer Version", VerLen),
    Field("K_ART", L"!!Art", BoolLen),
    Field("K_POS", L"!!Pos", MatNr).Flags(5),
    Field("K_EBENE", L"!!Stücklistentyp", MatNr),
    Field("K_MATNR", L"!!Material", MatNr),
    Field("K_MVER", L"!!Material Version", VerLen),
    Field("K_MENGE", L"!!Menge", IntegerLen).Flags(5),
    Field("K_MENGEART", L"!!Mengeneinheit", TextKurz).Flags(1),
    Field("K_BESTFLAG", L"!!Bestellbar", BoolLen).Type(Boolean).Flags(15).Since(3.0L),
    kTimeStamp,
    Field("K_SEQNR", L"!!Reihenfolgenummer", IntegerLen).Type(Integer).Flags(15).Since(4.6L),
};
// K_LFDNR ends the key, so a parent can hold the same part twice under different numbers. The
// index on K_SACH and K_SVER leads from a child back to its parents. K_SEQNR is in no index, so a
// new sequence leaves the key as it is.
constexpr Index kKatalogIndexes[] = {
    PrimaryKey("K_VARI", "K_VER", "K_LFDNR"),
    Index("K_SACH", "K_SVER"),
    Index("K_VARI", "K_VER", "K_SACH", "K_SVER"),
    Index("K_MATNR", "K_MVER"),
};

constexpr Field kSpracheFields[] = {
    Field("S_FELD", L"!!Datenbankfeld", UserDefined).Width(20).Flags(15),
    Field("S_SPRACH", L"!!Sprachkürzel", Sprkrzl),
    Field("S_TEXTNR", L"!!Textnummer", MatNr),
    Field("S_BENENN", L"!!Benennung", TextLang),
    kTimeStamp,
    Field("S_TEXTID", L"!!Text-ID", UserDefined).Flags(15).Since(5.4L),
};
// One text for each field, text number and language. The second index has the same fields with the
// text number first, for a search that does not start from the field. The index on S_TEXTID has
// the bound of its field, 5.4; with a lower one it would name a field that the database lacks.
constexpr Index kSpracheIndexes[] = {
    PrimaryKey("S_FELD", "S_TEXTNR", "S_SPRACH"),
    Index("S_TEXTNR", "S_FELD", "S_SPRACH"),
    Index("S_BENENN").Flag2(),
    Index("S_TEXTID").Since(5.4L),
};

constexpr Field kImagesFields[] = {
    Field("I_TIFFNAME", L"!!Baugruppe", MatNr),
    Field("I_VER", L"!!Baugruppe Version", VerLen),
    Field("I_BLATT", L"!!Blattnummer", IntegerLen),
    Field("I_IMAGES", L"!!Zeichnungsnummer", MatNr),
    Field("I_PVER", L"!!Zeichnungsversion", VerLen),
    kTimeStamp,
};
// A module has one row per page, and a drawing can appear in several modules; the second index
// leads from the drawing back to them.
constexpr Index kImagesIndexes[] = {
    PrimaryKey("I_TIFFNAME", "I_VER", "I_BLATT"),
    Index("I_IMAGES", "I_PVER"),
};

constexpr Field kPoolEntryFields[] = {
    Field("PE_IMAGES", L"!!Zeichnungsnummer", MatNr),
    Field("PE_VER", L"!!Zeichnungsversion", VerLen),
    Field("PE_BEM", L"!!Bemerkung", TextLang).Flags(5),
    kTimeStamp,
};
constexpr Index kPoolEntryIndexes[] = {
    PrimaryKey("PE_IMAGES", "PE_VER"),
};

// The bounds decide what a row consists of: at 3.5 it has P_BEM but neither P_SPRACH nor P_USAGE,
// at 3.6 it is the other way round.
constexpr Field kPoolFields[] = {
    Field("P_IMAGES", L"!!Zeichnungsnummer", MatNr),
    Field("P_VER", L"!!Zeichnungsversion", VerLen),
    Field("P_SPRACH", L"!!Sprache", Sprkrzl).Since(3.6L),
    Field("P_USAGE", L"!!Verwendung", Lfdnr).Since(3.6L),
    Field("P_DATA", L"!!Zeichnungsdaten", UserDefined).Width(10).Type(Blob),
    Field("P_DATAWEB", L"!!Zeichnungsdaten (TRQ)", UserDefined).Width(10).Type(Blob).Before(3.4L),
    Field("P_WEBINFO", L"!!Zeichnungsdaten (TRQ)", UserDefined).Before(3.4L),
    Field("P_BEM", L"!!Bemerkung", TextLang).Flags(5).Before(3.6L),
    Field("P_IMGTYPE", L"!!Zeichnungstyp", Lfdnr).Since(2.9L),
    kTimeStamp,
};
// Two primary keys split at 3.6: version 3.5 takes the short one, 3.6 the long one. The bounds
// must meet exactly, since a gap would leave some version without a key and an overlap would give
// it two. Write both with the same literal, as 3.6 has no exact binary value and 3.6 and 3.6L can
// differ.
constexpr Index kPoolIndexes[] = {
    PrimaryKey("P_IMAGES", "P_VER", "P_SPRACH", "P_USAGE").Since(3.6L),
    PrimaryKey("P_IMAGES", "P_VER").Before(3.6L),
};

constexpr Field kLinksFields[] = {
    Field("L_IMAGES", L"!!Zeichnungsnummer", MatNr),
    Field("L_VER", L"!!Zeichnungsversion", VerLen),
    Field("L_LFDNR", L"!!Laufende Nummer", Lfdnr),
    Field("L_SPRACH", L"!!Sprache", Sprkrzl).Since(3.6L),
    Field("L_USAGE", L"!!Verwendung", Lfdnr).Since(3.6L),
    Field("L_KOORD_L", L"!!Hotspot Position links", IntegerLen),
    Field("L_KOORD_O", L"!!Hotspot Position oben", IntegerLen),
    Field("L_KOORD_R", L"!!Hotspot Position rechts", IntegerLen),
    Field("L_KOORD_U", L"!!Hotspot Position unten", IntegerLen),
    Field("L_ART", L"!!Typ", BoolLen),
    Field("L_TEXT", L"!!Text", TextKurz),
    Field("L_TEXTVER", L"!!Textversion", VerLen).Since(3.6L),
    Field("L_EXTINFO", L"!!Zusatzinfos", UserDefined).Width(10).Type(Memo).Since(3.6L),
    kTimeStamp,
};
// The key begins with the whole key of POOL for the same version and adds L_LFDNR, so the hotspots
// of one image lie together and are told apart by their number.
constexpr Index kLinksIndexes[] = {
    PrimaryKey("L_IMAGES", "L_VER", "L_SPRACH", "L_USAGE", "L_LFDNR").Since(3.6L),
    Index("L_IMAGES", "L_VER", "L_TEXT", "L_SPRACH", "L_USAGE").Since(3.6L),
    PrimaryKey("L_IMAGES", "L_VER", "L_LFDNR").Before(3.6L),
    Index("L_IMAGES", "L_VER", "L_TEXT").Before(3.6L),
};

constexpr Field kDokuFields[] = {
    Field("D_SPRACH", L"!!Dokumentensprache", Sprkrzl),
    Field("D_NR", L"!!Dokumentennummer", MatNr),
    Field("D_VER", L"!!Dokumentenversion", VerLen).Since(3.2L),
    Field("D_TITEL", L"!!Titel", TextLang),
    Field("D_FILE", L"!!Datei", FileNameLen).Flags(9),
    Field("D_NOFULTXT", L"!!Kennung für keine Volltextindizierung", BoolLen).Type(Boolean).Since(4.1L),
    kTimeStamp,
};
// Below 3.2 a document has no version, and language and number identify it. KAPITEL refers to this
// key by K_DSPRACH, K_NR and K_NRVER, in the same order.
constexpr Index kDokuIndexes[] = {
    PrimaryKey("D_SPRACH", "D_NR", "D_VER").Since(3.2L),
    PrimaryKey("D_SPRACH", "D_NR").Before(3.2L),
};

// K_SPRACH, K_KNOTEN and K_KNVER name the chapter that holds the entry; K_VSPRACH, K_VKNOTEN and
// K_VKNVER the chapter it leads to; K_DSPRACH, K_NR and K_NRVER the document.
constexpr Field kKapitelFields[] = {
    Field("K_SPRACH", L"!!Sprache Kapitelverweis", Sprkrzl),
    Field("K_KNOTEN", L"!!Kapitelverweis", MatNr),
    Field("K_KNVER", L"!!Kapitelversionsverweis", VerLen).Since(3.2L),
    Field("K_LFDNR", L"!!Laufende Nummer", Lfdnr),
    Field("K_TEXT", L"!!Titel", TextLang),
    Field("K_NR", L"!!Dokumentennummer", MatNr),
    Field("K_NRVER", L"!!Dokumentenversion", VerLen).Since(3.2L),
    Field("K_DSPRACH", L"!!Dokumentensprache", Sprkrzl).Since(3.2L),
    Field("K_KAP", L"!!Kapitelflag", BoolLen).Type(Boolean).Since(3.2L),
    Field("K_SEITE", L"!!Seitennummer", IntegerLen),
    Field("K_VKNOTEN", L"!!Kapitel", MatNr),
    Field("K_VKNVER", L"!!Kapitelversion", VerLen).Since(3.2L),
    Field("K_VSPRACH", L"!!Sprache Kapitel", Sprkrzl).Since(3.2L),
    Field("K_FETT", L"!!Fett", BoolLen).Type(Boolean),
    Field("K_EXTVIEW", L"!!Externe Anzeige", BoolLen).Type(Boolean).Flags(15).Since(3.1L),
    Field("K_SEQNR", L"!!Reihenfolgenummer", IntegerLen).Type(Integer).Flags(15).Since(4.6L),
    kTimeStamp,
};
// Below 3.2 K_SPRACH is the sole language field, so the older indexes use it for the entry, its
// document and its child chapter alike. From 3.2 on the last two have languages of their own, and
// the indexes change at the same version as the fields.
constexpr Index kKapitelIndexes[] = {
    PrimaryKey("K_SPRACH", "K_KNOTEN", "K_KNVER", "K_LFDNR").Since(3.2L),
    Index("K_DSPRACH", "K_NR", "K_NRVER").Since(3.2L),
    Index("K_VSPRACH", "K_VKNOTEN", "K_VKNVER").Since(3.2L),
    PrimaryKey("K_SPRACH", "K_KNOTEN", "K_LFDNR").Before(3.2L),
    Index("K_SPRACH", "K_NR").Before(3.2L),
    Index("K_SPRACH", "K_VKNOTEN").Before(3.2L),
};

// Built like KAPITEL, but the entries belong to a module or a material. At 2.7 D_MATNR and D_MVER
// take the place of D_KLFDNR, and at 3.2 the versions and separate languages follow.
constexpr Field kDokuLinkFields[] = {
    Field("D_KVARI", L"!!Baugruppe", MatNr),
    Field("D_KVER", L"!!Baugruppe Version", VerLen),
    Field("D_MATNR", L"!!Materialnummer", MatNr).Since(2.7L),
    Field("D_MVER", L"!!Materialversion", VerLen).Since(2.7L),
    Field("D_KLFDNR", L"!!Laufende Nummer", Lfdnr).Before(2.7L),
    Field("D_SPRACH", L"!!Sprache Kapitelverweis", Sprkrzl),
    Field("D_KNOTEN", L"!!Kapitelverweis", MatNr),
    Field("D_KNVER", L"!!Kapitelversionsverweis", VerLen).Since(3.2L),
    Field("D_LFDNR", L"!!Laufende Nummer", Lfdnr),
    Field("D_TEXT", L"!!Titel", TextLang),
    Field("D_NR", L"!!Dokumentennummer", MatNr),
    Field("D_VER", L"!!Dokumentenversion", VerLen).Since(3.2L),
    Field("D_DSPRACH", L"!!Dokumentensprache", Sprkrzl).Since(3.2L),
    Field("D_SEITE", L"!!Seitennummer", IntegerLen),
    Field("D_VKNOTEN", L"!!Kapitel", MatNr),
    Field("D_VKNVER", L"!!Kapitelversion", VerLen).Since(3.2L),
    Field("D_VSPRACH", L"!!Sprache Kapitel", Sprkrzl).Since(3.2L),
    Field("D_KAP", L"!!Kapitelflag", BoolLen).Since(3.2L),
    Field("D_EXTVIEW", L"!!Externe Anzeige", BoolLen).Type(Boolean).Flags(15).Since(3.1L),
    Field("D_SEQNR", L"!!Reihenfolgenummer", IntegerLen).Type(Integer).Flags(15).Since(4.6L),
    kTimeStamp,
};
// Three generations: 2.6 takes the last two entries, 3.0 the two before them, bounded on both
// sides, and 3.2 the first three. D_MATNR has an index of its own because it stands third in the
// key, where a search by material alone cannot use the order of the key.
constexpr Index kDokuLinkIndexes[] = {
    PrimaryKey("D_KVARI", "D_KVER", "D_MATNR", "D_MVER", "D_SPRACH", "D_KNOTEN", "D_KNVER", "D_LFDNR").Since(3.2L),
    Index("D_KVARI", "D_KVER", "D_MATNR", "D_MVER", "D_VSPRACH", "D_VKNOTEN", "D_VKNVER").Since(3.2L),
    Index("D_MATNR", "D_MVER").Since(3.2L),
    PrimaryKey("D_KVARI", "D_KVER", "D_MATNR", "D_MVER", "D_SPRACH", "D_KNOTEN", "D_LFDNR").Since(2.7L).Before(3.2L),
    Index("D_KVARI", "D_KVER", "D_MATNR", "D_MVER", "D_SPRACH", "D_VKNOTEN").Since(2.7L).Before(3.2L),
    PrimaryKey("D_KVARI", "D_KVER", "D_KLFDNR", "D_SPRACH", "D_KNOTEN", "D_LFDNR").Before(2.7L),
    Index("D_KVARI", "D_KVER", "D_KLFDNR", "D_SPRACH", "D_VKNOTEN").Before(2.7L),
};

constexpr Field kNotizFields[] = {
    Field("N_SPRACH", L"!!Sprache", Sprkrzl),
    Field("N_TYP", L"!!Notiztyp", BoolLen),
    Field("N_STATUS", L"!!Status Notiz (rückgemeldet)", BoolLen),
    Field("N_KVARI", L"!!Referenz-Nummer", MatNr),
    Field("N_KVER", L"!!Referenz-Version", TextKurz),
    Field("N_DVER", L"!!Dokumentenversion", VerLen).Since(3.2L),
    Field("N_KLFDNR", L"!!Laufende Nummer Katalog", Lfdnr),
    Field("N_LFDNR", L"!!Laufende Nummer Notiz", Lfdnr),
    Field("N_TITEL", L"!!Notiztitel", TextLang),
    Field("N_TEXT", L"!!Notiztext", UserDefined).Width(10).Type(Memo),
    Field("N_CATEGORY", L"!!Kategorie", TextLang).Since(3.7L),
    Field("N_ATTACH", L"!!Anhang an Notiz", UserDefined).Width(10).Type(Blob).Since(2.8L),
    kTimeStamp,
};
// N_LFDNR tells apart several notes on the same reference. N_STATUS stays out of the key, so a
// note keeps its identity when its state changes.
constexpr Index kNotizIndexes[] = {
    PrimaryKey("N_SPRACH", "N_TYP", "N_KVARI", "N_KVER", "N_DVER", "N_KLFDNR", "N_LFDNR").Since(3.2L),
    PrimaryKey("N_SPRACH", "N_TYP", "N_KVARI", "N_KVER", "N_KLFDNR", "N_LFDNR").Before(3.2L),
};

// Designated initialisers must follow the order of the members of Table, so Options and In stand
// between Flags and Fields. A member left out keeps its default, and {6} for DOKU and KAPITEL
// replaces that default as a whole instead of adding to it. In bounds an entire table: POOLENTRY
// exists from 3.6 on, so its fields and key need no bounds.
constexpr Table kTables[] = {
    {.Name = "MAT", .Caption = L"!!Materialstamm", .Flags = 15,
     .Fields = kMatFields, .Indexes = kMatIndexes},
    {.Name = "KATALOG", .Caption = L"!!Stücklistendaten", .Flags = 15,
     .Fields = kKatalogFields, .Indexes = kKatalogIndexes},
    {.Name = "SPRACHE", .Caption = L"!!Fremdsprachentexte", .Flags = 5, .Options = DefaultTableOptions,
     .Fields = kSpracheFields, .Indexes = kSpracheIndexes},
    {.Name = "IMAGES", .Caption = L"!!Zeichnungsreferenz", .Flags = 15,
     .Fields = kImagesFields, .Indexes = kImagesIndexes},
    {.Name = "POOLENTRY", .Caption = L"!!Zeichnungsnummer", .Flags = 5, .In = Since(3.6L),
     .Fields = kPoolEntryFields, .Indexes = kPoolEntryIndexes},
    {.Name = "POOL", .Caption = L"!!Zeichnungspool", .Flags = 7,
     .Fields = kPoolFields, .Indexes = kPoolIndexes},
    {.Name = "LINKS", .Caption = L"!!Hotspotdaten", .Flags = 5,
     .Fields = kLinksFields, .Indexes = kLinksIndexes},
    {.Name = "DOKU", .Caption = L"!!Dokumentenpool", .Flags = 15, .Options = {6},
     .Fields = kDokuFields, .Indexes = kDokuIndexes},
    {.Name = "KAPITEL", .Caption = L"!!Kapitelhierarchie", .Flags = 15, .Options = {6},
     .Fields = kKapitelFields, .Indexes = kKapitelIndexes},
    {.Name = "DOKULINK", .Caption = L"!!Dokumentenverlinkung", .Flags = 15,
     .Fields = kDokuLinkFields, .Indexes = kDokuLinkIndexes},
    {.Name = "NOTIZ", .Caption = L"!!Notizen", .Flags = 5,
     .Fields = kNotizFields, .Indexes = kNotizIndexes},
};
// clang-format on

}  // namespace

// Refers to kTables, whose static storage lasts as long as the program.
constinit const std::span<const Table> kCatalogueTables = kTables;

}  // namespace bv::schema
