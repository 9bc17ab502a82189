// The logical field names of materials, parts lists, drawings, documents and notes.
#include "config/catalogue/schema/Aliases.h"

namespace bv::schema {
namespace {

// clang-format off
constexpr FieldAlias kMat[] = {
    {"M_MATNR", "Material"},
    {"M_VER", "MaterialVersion"},
    {"M_TEXTNR", "MaterialDenomination"},
    {"M_BESTNR", "MaterialOrderNumber"},
    {"M_BESTFLAG", "OrderIsAllowedFlag"},
    {"M_STATUS", "MaterialState"},
    kTimeStampAlias,
};

// KAPITEL uses the prefix K_ as well, which is why a lookup needs the table: KATALOG.K_LFDNR and
// KAPITEL.K_LFDNR are separate keys, although both have the alias PlaceInParent.
constexpr FieldAlias kKatalog[] = {
    {"K_VARI", "ParentModule"},
    {"K_VER", "ParentModuleVersion"},
    {"K_LFDNR", "PlaceInParent"},
    {"K_SACH", "ChildModule"},
    {"K_SVER", "ChildModuleVersion"},
    {"K_MATNR", "ChildMaterialKey"},
    {"K_MVER", "ChildMaterialKeyVersion"},
    {"K_POS", "ItemNumber"},
    {"K_EBENE", "PartListType"},
    {"K_SEQNR", "SequenceNrInParent"},
    {"K_MENGE", "Quantity"},
    {"K_MENGEART", "QuantityUnit"},
    {"K_ART", "IsModuleFlag"},
    {"K_BESTFLAG", "OrderIsAllowedFlag"},
    kTimeStampAlias,
};

// S_TEXTID, a field of this table from 5.4 on, has no alias, so GetFieldAlias returns the physical
// name.
constexpr FieldAlias kSprache[] = {
    {"S_FELD", "DatabaseField"},
    {"S_SPRACH", "LanguageAbbreviation"},
    {"S_TEXTNR", "TextId"},
    {"S_BENENN", "Text"},
    kTimeStampAlias,
};

// Drawing and DrawingVersion recur in IMAGES, POOLENTRY, POOL and LINKS for the fields that join
// these tables, though the physical names differ: I_PVER here is P_VER in POOL.
constexpr FieldAlias kImages[] = {
    {"I_TIFFNAME", "Module"},
    {"I_VER", "ModuleVersion"},
    {"I_BLATT", "PageNumber"},
    {"I_IMAGES", "Drawing"},
    {"I_PVER", "DrawingVersion"},
    kTimeStampAlias,
};

constexpr FieldAlias kPoolEntry[] = {
    {"PE_IMAGES", "Drawing"},
    {"PE_VER", "DrawingVersion"},
    {"PE_BEM", "DrawingRemark"},
    kTimeStampAlias,
};

constexpr FieldAlias kPool[] = {
    {"P_IMAGES", "Drawing"},
    {"P_VER", "DrawingVersion"},
    {"P_SPRACH", "LanguageAbbreviation"},
    {"P_USAGE", "UsageType"},
    {"P_DATA", "DrawingData"},
    {"P_IMGTYPE", "ImageType"},
    kTimeStampAlias,
};

constexpr FieldAlias kLinks[] = {
    {"L_IMAGES", "Drawing"},
    {"L_VER", "DrawingVersion"},
    {"L_SPRACH", "LanguageAbbreviation"},
    {"L_USAGE", "UsageType"},
    {"L_LFDNR", "UniqueNumber"},
    {"L_KOORD_L", "LeftHotspotPosition"},
    {"L_KOORD_O", "TopHotspotPosition"},
    {"L_KOORD_R", "RightHotspotPosition"},
    {"L_KOORD_U", "BottomHotspotPosition"},
    {"L_ART", "HotspotType"},
    {"L_TEXT", "RefText"},
    {"L_TEXTVER", "RefTextVersion"},
    {"L_EXTINFO", "AdditonalInfo"},
    kTimeStampAlias,
};

// DOKU and DOKULINK share the prefix D_ but not its meaning: D_SPRACH is DocuLanguage here and
// ParentChapterLanguage there, D_NR is DocuNumber here and Docu there. An entry put into the wrong
// list would give a plausible but false name.
constexpr FieldAlias kDoku[] = {
    {"D_SPRACH", "DocuLanguage"},
    {"D_NR", "DocuNumber"},
    {"D_VER", "DocuVersion"},
    {"D_TITEL", "DocuTitle"},
    {"D_FILE", "DocuFile"},
    {"D_NOFULTXT", "NoFullTextFlag"},
    kTimeStampAlias,
};

// An entry has up to three sides: the chapter that holds it (Parent), the chapter it leads to
// (Child) and a document (Docu).
constexpr FieldAlias kKapitel[] = {
    {"K_SPRACH", "ParentChapterLanguage"},
    {"K_KNOTEN", "ParentChapter"},
    {"K_KNVER", "ParentChapterVersion"},
    {"K_LFDNR", "PlaceInParent"},
    {"K_VSPRACH", "ChildChapterLanguage"},
    {"K_VKNOTEN", "ChildChapter"},
    {"K_VKNVER", "ChildChapterVersion"},
    {"K_TEXT", "ChildTitle"},
    {"K_KAP", "ChildIsChapterFlag"},
    {"K_SEQNR", "SequenceNrInParent"},
    {"K_DSPRACH", "DocuLanguage"},
    {"K_NR", "Docu"},
    {"K_NRVER", "DocuVersion"},
    {"K_SEITE", "DocuPage"},
    {"K_FETT", "ShowBoldFlag"},
    {"K_EXTVIEW", "ExternalViewFlag"},
    kTimeStampAlias,
};

// The aliases agree with those of KAPITEL where the fields correspond, except for the title:
// K_TEXT is ChildTitle, D_TEXT is DocuTitle.
constexpr FieldAlias kDokuLink[] = {
    {"D_KVARI", "Module"},
    {"D_KVER", "ModuleVersion"},
    {"D_MATNR", "Material"},
    {"D_MVER", "MaterialVersion"},
    {"D_SPRACH", "ParentChapterLanguage"},
    {"D_KNOTEN", "ParentChapter"},
    {"D_KNVER", "ParentChapterVersion"},
    {"D_LFDNR", "PlaceInParent"},
    {"D_SEQNR", "SequenceNrInParent"},
    {"D_VSPRACH", "ChildChapterLanguage"},
    {"D_VKNOTEN", "ChildChapter"},
    {"D_VKNVER", "ChildChapterVersion"},
    {"D_DSPRACH", "DocuLanguage"},
    {"D_NR", "Docu"},
    {"D_VER", "DocuVersion"},
    {"D_SEITE", "DocuPage"},
    {"D_TEXT", "DocuTitle"},
    {"D_KAP", "ChildIsChapterFlag"},
    {"D_EXTVIEW", "ExternalViewFlag"},
    kTimeStampAlias,
};

constexpr FieldAlias kNotiz[] = {
    {"N_SPRACH", "NoteLanguage"},
    {"N_TYP", "NoteType"},
    {"N_STATUS", "NoteState"},
    {"N_KVARI", "Reference"},
    {"N_KVER", "ReferenceVersion"},
    {"N_DVER", "DocuVersion"},
    {"N_KLFDNR", "ReferencePlaceInParent"},
    {"N_LFDNR", "UniqueNumber"},
    {"N_TITEL", "NoteTitle"},
    {"N_TEXT", "NoteText"},
    {"N_CATEGORY", "NoteCategory"},
    {"N_ATTACH", "NoteAttachment"},
    kTimeStampAlias,
};

// The table name is the first half of the key "table.field", so it must match the physical name in
// kCatalogueTables. With a misspelt one the lookups would not fail but quietly return the physical
// field names.
constexpr FieldAliases kAliases[] = {
    {"MAT", kMat},
    {"KATALOG", kKatalog},
    {"SPRACHE", kSprache},
    {"IMAGES", kImages},
    {"POOLENTRY", kPoolEntry},
    {"POOL", kPool},
    {"LINKS", kLinks},
    {"DOKU", kDoku},
    {"KAPITEL", kKapitel},
    {"DOKULINK", kDokuLink},
    {"NOTIZ", kNotiz},
};
// clang-format on

}  // namespace

// constinit makes the compiler reject an initialiser that is not constant, so the span is ready
// before any dynamic initialisation in other sources. It refers to kAliases without copying it.
constinit const std::span<const FieldAliases> kCatalogueAliases = kAliases;

}  // namespace bv::schema
