// The basic interface, laid out like Windows' IUnknown, and how a component implements it.
#pragma once

#include "platform/core/Win32.h"

namespace bv {

class IInterface {
 public:
  virtual HRESULT WINAPI QueryInterface(const GUID& id, void** object) = 0;
  virtual ULONG WINAPI AddRef() = 0;
  virtual ULONG WINAPI Release() = 0;

 protected:
  ~IInterface() = default;
};

// The three basic operations for an object that lives as long as its owner, whatever references there are to it.
// `Interface` has no identifier, so a query finds only the basic interface.
template <class Interface>
class NonCounting : public Interface {
 public:
  HRESULT WINAPI QueryInterface(const GUID& id, void** object) final {
    if (!object) return E_POINTER;
    *object = IsEqualGUID(id, kBasicInterfaceId) ? static_cast<IInterface*>(this) : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
  }
  ULONG WINAPI AddRef() final { return kNotCounted; }
  ULONG WINAPI Release() final { return kNotCounted; }

 protected:
  ~NonCounting() = default;

 private:
  static constexpr GUID kBasicInterfaceId{0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
  static constexpr ULONG kNotCounted = ~0UL;
};

}  // namespace bv
