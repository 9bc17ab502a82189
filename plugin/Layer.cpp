/*
 * Puts the start and end functions of the plug-in's modules into one ordered table and sets it as
 * a layer on top of the configuration layer.
 */
#include "plugin/Layer.h"

#include "config/Layer.h"
#include "plugin/BVErrorCascade.h"
#include "plugin/BVJavaHelper.h"
#include "plugin/BVJniGlobal.h"
#include "plugin/GlobalObjects.h"
#include "plugin/KivAppEvents.h"
#include "plugin/KivForms.h"
#include "plugin/KivUserAdministration.h"
#include "plugin/Plugin_MainWindow.h"
#include "plugin/RelatedInfo.h"

namespace bv {
namespace {

// In the order of their start.
constexpr Module kModules[] = {
    {StartJniGlobal, EndJniGlobal},
    {StartJavaHelper, EndJavaHelper},
    {nullptr, EndRelatedInfo},
    {StartUserAdministration, EndUserAdministration},
    {StartKivAppEvents, EndKivAppEvents},
    {StartErrorCascade, EndErrorCascade},
    {StartGlobalObjects, EndGlobalObjects},
    {nullptr, EndKivForms},
    {StartFrame, EndFrame},
};

}  // namespace

// A module with a null start only has something to clean up; the cursors that EndKivForms deals
// with, for one, are registered by the first form.
constinit const Layer kPluginLayer{&kConfigLayer, kModules};

}  // namespace bv
