// Loader.exe PLUGIN [PROJECT]
//
// Loads a plug-in and exits with the code 42, without unloading it. With a project it first starts the plug-in and
// clicks its first menu item, if any.
#include <cstdlib>

#include "host/Session.h"
#include "platform/core/Text.h"

int main(int argc, char** argv) {
  constexpr int kLoaded = 42;
  const bv::host::Plugin plugin(bv::AnsiToWide(argv[1]));
  if (argc < 3) std::exit(kLoaded);
  const bv::host::Session host(bv::AnsiToWide(argv[2]));
  plugin.InitW(host.MainWindow(), &host->PluginRecord);
  if (!host->Menu.empty()) host->Menu.front().Click();
  std::exit(kLoaded);
}
