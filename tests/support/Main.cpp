// The main function of every test program. LAYER is the layer under test.
#include <doctest.h>

#include <cstdlib>

#include LAYER_HEADER

int main(int argc, char** argv) {
  doctest::Context context(argc, argv);
  if (const char* cases = std::getenv("TEST_CASES"); cases && *cases) context.addFilter("test-case", cases);
  bv::StartModules(bv::LAYER);
  const int result = context.run();
  bv::EndModules(bv::LAYER);
  return result;
}
