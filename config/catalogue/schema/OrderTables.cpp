// The tables of orders, the shop basket and prices.
#include "config/catalogue/schema/Schema.h"

namespace bv::schema {
namespace {

// clang-format off
constexpr Field kBestHFields[] = {
    Field("B_SATZID", L"!!Bestellungsnummer", Lfdnr),
    Field("B_USER", L"!!Aktueller Username", FileNameLen).Since(2.6L),
    Field("B_BDATUM", L"!!Bestelldatum", TextLang).Since(2.6L),
    AddressFields("B_EMPF"),
    AddressFields("B_ABS"),
    AddressFields("B_RECH").Since(2.6L),
    AddressFields("B_LIEF").Since(2.6L),
    Field("B_DATUM", L"!!Lieferdatum", TextLang),
    Field("B_BETREFF", L"!!Betreff", TextLang),
    Field("B_ART", L"!!Bestellart", TextLang),
    Field("B_VERSAND", L"!!Versand", TextLang),
    Field("B_BEMERK", L"!!Bemerkung", TextLang),
    Field("B_EMPFADRID", L"!!Empfängeradresse", Lfdnr).Since(4.9L),
    Field("B_RECHADRID", L"!!Rechnungsadresse", Lfdnr).Since(4.9L),
    Field("B_ABSADRID", L"!!Absenderadresse", Lfdnr).Since(4.9L),
    Field("B_LIEFADRID", L"!!Lieferadresse", Lfdnr).Since(4.9L),
    kTimeStamp,
};
// From 2.6 on the order number is unique per user: two users can both have an order 1. B_USER
// itself appears at 2.6, so the older key must do without it.
constexpr Index kBestHIndexes[] = {
    PrimaryKey("B_USER", "B_SATZID").Since(2.6L),
    PrimaryKey("B_SATZID").Before(2.6L),
};

// The numbered columns of B_FELD and the named fields overlap: 4.8 has the numbered ones alone,
// 5.0 both, and 5.3 the named ones alone. Code that reads positions must therefore ask for the
// version first.
constexpr Field kBestellFields[] = {
    Field("B_SATZID", L"!!Bestellungsnummer", Lfdnr),
    Field("B_USER", L"!!Aktueller Username", FileNameLen).Since(2.6L),
    Field("B_LFDNR", L"!!Laufende Nummer Warenkorbeintrag", Lfdnr),
    Field("B_KVARI", L"!!Baugruppennummer", MatNr),
    Field("B_KVER", L"!!Baugruppennummer-Version", VerLen),
    Field("B_KLFDNR", L"!!Laufende Nummer", Lfdnr),
    kTimeStamp,
    ColumnFields("B_FELD", L"!!Bestellung Spalte").Before(5.3L),
    Field("B_SCHEMA", L"!!Schaltplannummer", MatNr).Since(4.9L),
    Field("B_SCHEMAVER", L"!!Schaltplannummerversion", VerLen).Since(4.9L),
    Field("B_ITEMTYPE", L"!!Typ", BoolLen).Since(4.9L),
    Field("B_ITEMID", L"!!ID Element", MatNr).Since(4.9L),
    Field("B_PARTNO", L"!!Artikelnummer", MatNr).Since(4.9L),
    Field("B_PARTVER", L"!!Artikelnummerversion", VerLen).Since(4.9L),
    Field("B_QUANTITY", L"!!Menge", IntegerLen).Since(4.9L),
    Field("B_PRICE", L"!!Preis", MatNr).Type(Price).Since(4.9L),
    Field("B_WKZ", L"!!Währungskürzel", TextKurz).Since(4.9L),
    Field("B_ADDDATA", L"!!Zusatzdaten", UserDefined).Width(10).Type(Memo).Since(4.9L),
    Field("B_TYP", L"!!Bestelltyp", VerLen).Since(4.9L),
    Field("B_MANPART", L"!!Manueller Eintrag", BoolLen).Since(5.2L),
    Field("B_UPDATEDFROMPLUGIN", L"!!Vom Plug-in geänderter Eintrag", BoolLen).Since(5.2L),
    Field("B_PATH", L"!!Pfad", UserDefined).Width(10).Type(Memo).Since(5.3L),
};
// Begins with the key of BEST_H for the same version, so the positions of an order lie together;
// B_LFDNR tells them apart.
constexpr Index kBestellIndexes[] = {
    PrimaryKey("B_USER", "B_SATZID", "B_LFDNR").Since(2.6L),
    PrimaryKey("B_SATZID", "B_LFDNR").Before(2.6L),
};

// The fields have no bounds because the table itself exists from 4.9 on.
constexpr Field kSbDetailFields[] = {
    Field("B_SATZID", L"!!Bestellungsnummer", Lfdnr),
    Field("B_USER", L"!!Aktueller Username", FileNameLen),
    Field("B_LFDNR", L"!!Laufende Nummer", Lfdnr),
    Field("B_KEY", L"!!Schlüssel", UserDefined),
    Field("B_VALUE", L"!!Wert", UserDefined),
    kTimeStamp,
};
// The key of BESTELL with B_KEY added: a basket entry can have many details, but one value for
// each B_KEY.
constexpr Index kSbDetailIndexes[] = {
    PrimaryKey("B_USER", "B_SATZID", "B_LFDNR", "B_KEY"),
};

// A_ID has the width of the kind GUID, 38 by default: 32 digits, 4 hyphens and 2 braces.
constexpr Field kSbAdrFields[] = {
    Field("A_ID", L"!!Kundennummer", GUID),
    Field("A_NAME", L"!!Name", TextLang),
    Field("A_NAME2", L"!!Name Zeile 2", TextLang),
    Field("A_CONTACT", L"!!Kontakt", TextLang),
    Field("A_STREET", L"!!Straße", TextLang),
    Field("A_ZIP", L"!!Postleitzahl", UserDefined).Width(10),
    Field("A_CITY", L"!!Ort", TextLang),
    Field("A_COUNTRY", L"!!Land", TextLang),
    Field("A_PHONE", L"!!Telefon", TextLang),
    Field("A_FAX", L"!!Fax", TextLang),
    Field("A_EMAIL", L"!!E-Mail", TextLang),
    Field("A_URL", L"!!Homepage", TextLang),
    Field("A_ADRESSID", L"!!Adressen-ID", TextLang),
    kTimeStamp,
};
constexpr Index kSbAdrIndexes[] = {
    PrimaryKey("A_ID"),
};

// P_PREIS takes its width from MatNr, while Type(Price) makes it a price. P_IDKEY comes at 3.1 and
// P_EORDERNO at 4.9, the versions at which the keys below change.
constexpr Field kPreiseFields[] = {
    Field("P_MATNR", L"!!Materialnummer", MatNr),
    Field("P_MVER", L"!!Materialversion", VerLen),
    Field("P_WKZ", L"!!Währungskürzel", TextKurz),
    Field("P_PREIS", L"!!Preis", MatNr).Type(Price),
    Field("P_IDKEY", L"!!Länderkürzel", UserDefined).Width(10).Flags(15).Since(3.1L),
    Field("P_EORDERNO", L"!!Bestellnummer Schaltplan", EDocuID).Since(4.9L),
    kTimeStamp,
};
// Three keys without gap or overlap: 3.0 takes the first, 4.0 the second, 4.9 the third. To extend
// the key again, close the last one with Before and add another with Since at the same number.
// With P_IDKEY in the key, a material can have several prices in one currency.
constexpr Index kPreiseIndexes[] = {
    PrimaryKey("P_MATNR", "P_MVER", "P_WKZ").Before(3.1L),
    PrimaryKey("P_MATNR", "P_MVER", "P_WKZ", "P_IDKEY").Since(3.1L).Before(4.9L),
    PrimaryKey("P_MATNR", "P_MVER", "P_WKZ", "P_IDKEY", "P_EORDERNO").Since(4.9L),
};

// BEST_H and PREISE name what they take away from DefaultTableOptions, so a change to the defaults
// reaches them as well, unlike a fixed list of options.
constexpr Table kTables[] = {
    {.Name = "BEST_H", .Caption = L"!!Bestellangaben", .Flags = 7,
     .Options = DefaultTableOptions - TKivTableOptions{7, 8, 11}, .Fields = kBestHFields, .Indexes = kBestHIndexes},
    {.Name = "BESTELL", .Caption = L"!!Bestellpositionen", .Flags = 7,
     .Fields = kBestellFields, .Indexes = kBestellIndexes},
    {.Name = "SBDETAIL", .Caption = L"!!Warenkorb Detaildaten", .Flags = 5, .In = Since(4.9L),
     .Fields = kSbDetailFields, .Indexes = kSbDetailIndexes},
    {.Name = "SBADR", .Caption = L"!!Warenkorb Adressen", .Flags = 1, .In = Since(4.9L),
     .Fields = kSbAdrFields, .Indexes = kSbAdrIndexes},
    {.Name = "PREISE", .Caption = L"!!Preisdaten", .Flags = 15, .Options = DefaultTableOptions - TKivTableOptions{6},
     .Fields = kPreiseFields, .Indexes = kPreiseIndexes},
};
// clang-format on

}  // namespace

// Other sources see a span and its length, not the array, so a table added to kTables needs no
// change to the declaration.
constinit const std::span<const Table> kOrderTables = kTables;

}  // namespace bv::schema
