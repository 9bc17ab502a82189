// Starts the foundation and exits with 42. Given a file, it instead replaces that for ever, with a megabyte of "a" and
// two megabytes of "b" in turn.
#include <string>

#include "foundation/Layer.h"
#include "foundation/SafeFileReplace.h"

int wmain(int argc, wchar_t** argv) {
  bv::StartModules(bv::kFoundationLayer);
  if (argc > 1) {
    const std::string contents[] = {std::string(1 << 20, 'a'), std::string(2 << 20, 'b')};
    for (unsigned saved = 0;;) saved += bv::TryReplaceFile(argv[1], contents[saved % 2]);
  }
  bv::EndModules(bv::kFoundationLayer);
  return 42;
}
