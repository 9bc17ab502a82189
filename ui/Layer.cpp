/*
 * Lists the start and end functions of the user-interface modules and ties them to the foundation
 * layer in one constant. A null stands where a module has no function for that end.
 */
#include "ui/Layer.h"

#include "foundation/Layer.h"
#include "ui/controls/BVStringGrid.h"
#include "ui/forms/BVForms.h"
#include "ui/forms/BVHackApplication.h"
#include "ui/forms/_4forms.h"
#include "ui/tasks/StartProcThread.h"
#include "ui/theming/BImageModule.h"
#include "ui/theming/BVHooking.h"
#include "ui/theming/_4Theming.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv {
namespace {

// In the order of their start.
constexpr Module kModules[] = {
    {StartHooking, EndHooking},         {StartTheming, EndTheming},   {StartImageModule, EndImageModule},
    {StartFormHelpers, EndFormHelpers}, {StartBVForms, EndBVForms},   {StartMouseIdle, EndMouseIdle},
    {StartTranslation, EndTranslation}, {nullptr, EndProgramStarter}, {StartStringGrid, nullptr},
};

}  // namespace

// Built at compile time, so it is ready before any dynamic initialisation runs.
constinit const Layer kUiLayer{&kFoundationLayer, kModules};

}  // namespace bv
