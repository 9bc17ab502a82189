// The logical field names of search index, substitutions, structure, enumerations, users and properties.
#include "config/catalogue/schema/Aliases.h"

namespace bv::schema {
namespace {

// clang-format off
constexpr FieldAlias kTreeId[] = {
    {"T_ID", "Id"},
    {"T_VARI", "Module"},
    {"T_VER", "ModuleVersion"},
};

// Both ends are values of the Id in kTreeId. Neither of the two tables has a time stamp, so
// neither list ends with its alias.
constexpr FieldAlias kTreeMod[] = {
    {"T_PARENT", "ParentId"},
    {"T_CHILD", "ChildId"},
};

// SourceSet and DestinationSet both refer to the Set of kSSet. SourceModuleLfdNr stands for a
// column that exists from 5.7 on.
constexpr FieldAlias kSChain[] = {
    {"SC_VARI", "SourceModule"},
    {"SC_VER", "SourceModuleVersion"},
    {"SC_LFDNR", "SourceModuleLfdNr"},
    {"SC_MATNR", "SourceMaterial"},
    {"SC_MVER", "SourceMaterialVersion"},
    {"SC_ST_SOURCE", "SourceSet"},
    {"SC_ST_SOURCE_VER", "SourceSetVersion"},
    {"SC_BACKFLAG", "SubstitutionDirection"},
    {"SC_ST_DEST", "DestinationSet"},
    {"SC_ST_DEST_VER", "DestinationSetVersion"},
    {"SC_ST_DEST_SORT", "DestinationSort"},
    kTimeStampAlias,
};

// Set and SetVersion are named alike in kSItems, although the columns there are SI_ST_NR and
// SI_ST_VER.
constexpr FieldAlias kSSet[] = {
    {"ST_ST_NR", "Set"},
    {"ST_VER", "SetVersion"},
    {"ST_BESTFLAG", "OrderIsAllowedFlag"},
    kTimeStampAlias,
};

// UniqueNumber is unique within a set and its version, not across the table.
constexpr FieldAlias kSItems[] = {
    {"SI_ST_NR", "Set"},
    {"SI_ST_VER", "SetVersion"},
    {"SI_LFDNR", "UniqueNumber"},
    {"SI_MATNR", "ItemMaterial"},
    {"SI_MVER", "ItemMaterialVersion"},
    {"SI_MENGE", "Quantity"},
    {"SI_MENGEART", "QuantityUnit"},
    kTimeStampAlias,
};

// Each row names its column, so the order need not be that of the table: S_KLFDNR precedes S_SEQNR
// here and follows it there. S_KVARI is called Reference, not Module as in other lists.
constexpr FieldAlias kStrukt[] = {
    {"S_KNOTEN", "ParentNode"},
    {"S_VER", "ParentNodeVersion"},
    {"S_LFDNR", "PlaceInParentNode"},
    {"S_VKNOTEN", "ChildNode"},
    {"S_VVER", "ChildNodeVersion"},
    {"S_TEXT", "NodeName"},
    {"S_TYP", "NodeType"},
    {"S_ICON", "NodeIcon"},
    {"S_KVARI", "Reference"},
    {"S_KVER", "ReferenceVersion"},
    {"S_KLFDNR", "PlaceInReference"},
    {"S_SEQNR", "SequenceNrInParent"},
};

constexpr FieldAlias kIcons[] = {
    {"I_ICON", "GraphicName"},
    {"I_DATA", "GraphicData"},
    {"I_INETDATA", "GraphicDataTRQ"},
    {"I_HINT", "Hint"},
    {"I_DATAPRT", "GraphicDataPrint"},
    kTimeStampAlias,
};

// The spelling Grafic differs from Graphic in kIcons. It is part of the logical name, so
// correcting it would change the name.
constexpr FieldAlias kEnum[] = {
    {"E_NAME", "EnumId"},
    {"E_TOKEN", "EnumValue"},
    {"E_TEXT", "EnumText"},
    {"E_ICONDATA", "GraficData"},
    {"E_SHOWICON", "ShowGraficFlag"},
    kTimeStampAlias,
};

// EnumId and EnumValue stand for other columns than in kEnum: E_FELD is what refers to an
// enumeration, and E_VALUE is captioned as the enumeration's name.
constexpr FieldAlias kEnumLink[] = {
    {"E_FELD", "EnumId"},
    {"E_VALUE", "EnumValue"},
    {"E_DEFAULT", "EnumDefaultValue"},
    kTimeStampAlias,
};

// Users and groups share one table and one ID column; UserType distinguishes them.
constexpr FieldAlias kUserGroup[] = {
    {"U_UGID", "UserOrGroupId"},
    {"U_TYPE", "UserType"},
    {"U_NAME", "UserName"},
    {"U_INACTIVE", "UserInactive"},
    kTimeStampAlias,
};

// Both values are IDs that kUserGroup calls UserOrGroupId.
constexpr FieldAlias kGroupEntry[] = {
    {"G_GID", "GroupId"},
    {"G_UID", "UserId"},
    kTimeStampAlias,
};

// F_UGID is called GroupId here, while U_UGID with the same ending is UserOrGroupId.
constexpr FieldAlias kGroupFunc[] = {
    {"F_UGID", "GroupId"},
    {"F_FID", "FunctionId"},
    {"F_ALLOW", "FunctionAllowedFlag"},
    kTimeStampAlias,
};

// The generic names Key and Value also occur in other lists, so they need the table to be clear.
constexpr FieldAlias kKeyValue[] = {
    {"KV_KEY", "Key"},
    {"KV_VALUE", "Value"},
    kTimeStampAlias,
};

// Text and BinaryData are separate columns, with DataType beside them.
constexpr FieldAlias kCustProp[] = {
    {"C_KVARI", "Module"},
    {"C_KVER", "ModuleVersion"},
    {"C_KLFDNR", "PlaceInModule"},
    {"C_MATNR", "Material"},
    {"C_MVER", "MaterialVersion"},
    {"C_KEY", "Key"},
    {"C_SPRACH", "Language"},
    {"C_TEXT", "Text"},
    {"C_DATATYPE", "DataType"},
    {"C_DATA", "BinaryData"},
    kTimeStampAlias,
};

// The names must equal those in kStructureTables, whose order is followed from TREEID on.
constexpr FieldAliases kAliases[] = {
    {"TREEID", kTreeId},
    {"TREEMOD", kTreeMod},
    {"S_CHAIN", kSChain},
    {"S_SET", kSSet},
    {"S_ITEMS", kSItems},
    {"STRUKT", kStrukt},
    {"ICONS", kIcons},
    {"ENUM", kEnum},
    {"ENUMLINK", kEnumLink},
    {"USERGROUP", kUserGroup},
    {"GROUPENTRY", kGroupEntry},
    {"GROUPFUNC", kGroupFunc},
    {"KEYVALUE", kKeyValue},
    {"CUSTPROP", kCustProp},
};
// clang-format on

}  // namespace

// Refers to the static array above, without copying it; constinit guarantees that this happens at
// compile time.
constinit const std::span<const FieldAliases> kStructureAliases = kAliases;

}  // namespace bv::schema
