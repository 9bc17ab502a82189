// The names and sizes on which callers and customers' theme libraries rely.
#pragma once

#include <string_view>

#include "platform/core/Win32.h"

namespace bv::test {

// One size and the pictures that share it. The picture test looks up each name and compares the
// size of what it gets, so a picture that changes its size must move to another row.
struct PicturesOfSize {
  // Width and height in pixels, which have to match exactly. The number at the end of a name is no
  // substitute: imgGreenMarker_12 is 9 by 11 and imgParentModul_32 is 32 by 29.
  SIZE Size;
  // Names are separated by exactly one space, with none at either end, because the test splits at
  // each space and would take an empty piece for a name. Where the string runs over several
  // literals, each but the last must end in a space, or two names would melt into one.
  std::string_view Names;
};

// Holds 238 names, the number the picture test expects on the image form, so a new picture needs
// an entry here and a new count there. Lookup ignores case, which is why "img" and "Img" may stand
// side by side, but the test compares imgLeer and imgDummyHeight by exact spelling, as the two
// that must be blank. No two entries may have the same file, even in different rows. The name
// imgError carries more than itself, because the store hands out that picture for unknown names.
inline constexpr PicturesOfSize kPromisedPictures[] = {
    {{16, 16},
     "imgFocus imgHideSelected imgSemiTrans img2DView img3DView imgPan imgAnimPlay imgAnimBack imgAnimStop "
     "imgAnimPause imgZoomMinus imgZoomPlus imgShowAllParts ImgDetailWindow imgDrawingsNextLevel imgBauteil "
     "imgBaugruppe imgUpdate imgDokuNone ImgDoku ImgBauteilDefault ImgBaugruppeDefault imgFolderClose "
     "imgFolderOpen imgBookClose imgBookCloseWithLeaf imgBookOpenWithLeaf imgBookOpen imgRTF imgBookLeaf "
     "imgBookOpenWithLeaf_Alternative imgBookOpen_Alternative imgBookCloseWithLeaf_Alternative "
     "imgBookClose_Alternative imgTransferOutgoing imgTransferIncoming imgDefaults imgSelect imgShopBasket "
     "imgMailNew imgDock imgUndock imgDockRight imgDockBottom imgDockFloat imgButtonMaterial imgAddZeichnung "
     "imgEdit imgNew imgExportDatabase imgMemoReadOnly imgStruktButton imgImportDatabase imgTreeExpand imgVisible "
     "imgRecursion imgCopyHierarchic imgCopyHierarchicVersion imgReplaceDoc imgNotVisible imgHotspotToMaterial "
     "imgSubstNone imgSubstExact imgSubstExactNone imgSelectAll ImgReplace imgCancel imgLeer imgSave imgError "
     "imgDelete imgBrokenLink imgPrinter imgPrintPreview imgCopy imgToClipboard imgFromClipBoard imgFilter "
     "imgSearch imgCloseBtn imgCutClipboard imgOK imgOpen imgPreferences imgSearchPartsList imgSearchQuick "
     "imgSortAscending imgSortDescending imgRefresh imgFolderGlobe imgHelp imgSort imgPlus imgMinus imgMinusRed "
     "imgPDF imgInfo imgMail imgButtonDown imgParentModul imgButtonUp imgBackModul imgBack imgForward "
     "imgForwardModul imgUebersicht imgPartlistDown imgPartlistRight imgPreview imgShowOnlyItemsOnImage "
     "imgSearchPrevious imgSearchNext imgPreviousModule imgNextModule imgShowTree imgShowRelInfoRight "
     "imgShowHotSpots imgNoteAnlagen imgNoteSend imgNoteSended imgNotizEdit imgNotiz imgImage imgAnker imgHistory "
     "imgSubst imgRelatedInfo imgRelatedInfoDrawing imgUsageReverse imgUsage imgHistoryOlder imgHistoryNewer "
     "imgHistoryNewerPlus imgHistoryOlderPlus imgHistoryOlderOr imgHistoryNewerOr imgBoolFalsePoint imgBoolTrue "
     "imgBoolTruePoint imgBoolFalse imgEDocu ImgArtikelImSchaltplan ImgBMK imgSheet imgVisiblePages imgResource "
     "imgConnection imgDestItem imgWait ImgAlignRight ImgAlignCenter ImgAlignLeft ImgFontItalic ImgFontSubscript "
     "ImgFontUnderline ImgFontSuperscript ImgLineBreak ImgSelectColor ImgHyperLink ImgList ImgIdent ImgFontBold "
     "ImgFontColor imgCheckin imgCheckout"},
    {{20, 16}, "imgPanZoomPlus imgPanZoomMinus imgPanMouseZoom imgPanOriginalSize imgPanExpand imgPanCollaps"},
    {{17, 17}, "imgColFilterActive imgColFilterEnabled"},
    {{18, 18}, "imgDefaultOrder"},
    {{12, 12}, "ImgDB_12 imgDelete_12 imgSearch_12"},
    {{1, 16}, "imgDummyHeight"},
    {{15, 16}, "imgLink"},
    {{96, 16}, "imgTableFieldIcon"},
    {{64, 64}, "imgPrinter_64 imgInfo_64"},
    {{161, 21}, "imgButton"},
    {{4, 72}, "imgHtmlBackground"},
    {{32, 32},
     "imgDownloadGlobe_32 imgHotspotEdit_32 imgPartsCatalogEdit_32 imgMaterialEdit_32 imgChapterEdit_32 "
     "imgDocuEdit_32 imgPartsCatalog_32 imgDocu_32 imgEDocu_32 imgDrawingEdit_32 imgSearch_32 imgStructureEdit_32 "
     "imgStructure_32 imgBack_32 imgForward_32 imgShopBasket_32 imgTableBrowser_32 imgSettings_32 imgLocalDrive_32 "
     "imgCDROM_32 imgAcrobat_32 imgNetworkDrive_32 imgBaugruppe_32 imgFolderClose_32 imgFolderOpen_32 "
     "imgFolderGlobe_32 imgPreview_32 imgZoomPlus_32 imgZoomMinus_32 imgBauteil_32"},
    {{11, 6}, "imgPanelBackground"},
    {{9, 7}, "imgDropDown_9"},
    {{9, 11}, "imgGreenMarker_12"},
    {{10, 11}, "imgGrayMarker_12"},
    {{33, 45}, "imgImagePrevious imgImageNext"},
    {{15, 15}, "imgBoolTrueCb imgBoolFalseCb"},
    {{178, 17}, "imgPfeile"},
    {{81, 43}, "imgImportDBAll imgImportDocu imgImportFiles imgImportDrawings imgImportPrice imgImportFilesDrawing"},
    {{96, 64}, "imgArrange_1_1 imgArrange_2_1 imgArrange_1_2 imgArrange_2_2"},
    {{144, 96}, "imgArrangeLandscape imgArrangePortrait"},
    {{55, 55}, "imgInstaller_55"},
    {{11, 11}, "imgLink_11"},
    {{32, 29}, "imgParentModul_32"},
};

}  // namespace bv::test
