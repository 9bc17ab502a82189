#include "plugin/BVJniGlobal.h"

#include "platform/core/Module.h"
#include "plugin/FpuControl.h"

namespace bv {
namespace {

constinit Global<TStringList> jni_strings;

}  // namespace

void StartJniGlobal() {
  MaskFpuExceptions();
  jni_strings.GetOrCreate();
}

void EndJniGlobal() { jni_strings.Destroy(); }

std::uint16_t MaskFpuExceptions() {
  const std::uint16_t previous = FpuControlWord();
  SetFpuControlWord(previous | kFpuExceptionMask);
  return previous & kFpuExceptionMask;
}

TStringList& JniStrings() { return *jni_strings; }

}  // namespace bv
