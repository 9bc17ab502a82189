#include "platform/Layer.h"

#include "platform/core/UiQueue.h"
#include "platform/windowing/Application.h"
#include "platform/windowing/Screen.h"
#include "platform/windowing/ThemedControls.h"
#include "platform/windowing/Window.h"

namespace bv {
namespace {

// In the order of their start.
constexpr Module kModules[] = {
    {StartUiQueue, EndUiQueue}, {nullptr, EndThemedControls},       {StartWindows, EndWindows},
    {StartScreen, EndScreen},   {StartApplication, EndApplication},
};

}  // namespace

constinit const Layer kPlatformLayer{nullptr, kModules};

}  // namespace bv
