// Owners of what COM hands out.
#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Scope.h"

// After Windows' main header.
#include <objbase.h>

namespace bv {
namespace detail {
inline void ReleaseInterface(IUnknown* object) { object->Release(); }
inline void FreeTaskMemory(void* memory) { CoTaskMemFree(memory); }
}  // namespace detail

template <class Interface>
using UniqueCom = Unique<Interface*, detail::ReleaseInterface>;
template <class T>
using UniqueTaskMemory = Unique<T*, detail::FreeTaskMemory>;

// Has the thread in a single-threaded apartment while it lives, unless it has been put into another kind before.
class ApartmentScope : NonCopyable {
 public:
  ApartmentScope() : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ApartmentScope() {
    if (entered_) CoUninitialize();
  }

  bool Entered() const { return entered_; }

 private:
  bool entered_;
};

}  // namespace bv
