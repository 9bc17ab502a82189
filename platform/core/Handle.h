// Owners of Windows handles. Every handle that must be released is held by one of these.
#pragma once

#include <utility>

#include "platform/core/Win32.h"

namespace bv {

// Owns a handle that the function `Close` releases. Null and INVALID_HANDLE_VALUE both mean "none".
template <class T, auto Close>
class Unique {
 public:
  Unique() = default;
  explicit Unique(T handle) : handle_(static_cast<const void*>(handle) == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  Unique(Unique&& other) noexcept : handle_(other.Release()) {}
  Unique& operator=(Unique other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Unique() {
    if (handle_) Close(handle_);
  }

  explicit operator bool() const { return handle_ != nullptr; }
  T Get() const { return handle_; }
  [[nodiscard]] T Release() { return std::exchange(handle_, nullptr); }
  void Reset(T handle = nullptr) { *this = Unique(handle); }

  // For a function that returns the handle through a parameter. Releases the present one.
  T* Put() {
    Reset();
    return &handle_;
  }

 private:
  T handle_ = nullptr;
};

namespace detail {
// The address of an imported function is no constant, so each gets a function of ours around it.
inline void CloseKernelHandle(HANDLE handle) { CloseHandle(handle); }
inline void CloseFind(HANDLE handle) { FindClose(handle); }
inline void CloseModule(HMODULE module) { FreeLibrary(module); }
inline void CloseKey(HKEY key) { RegCloseKey(key); }
inline void CloseGlobal(HGLOBAL memory) { GlobalFree(memory); }
inline void CloseGdi(HGDIOBJ object) { DeleteObject(object); }
inline void CloseDC(HDC dc) { DeleteDC(dc); }
inline void CloseIcon(HICON icon) { DestroyIcon(icon); }
inline void CloseWindowHandle(HWND window) { DestroyWindow(window); }
inline void CloseMenu(HMENU menu) { DestroyMenu(menu); }
inline void CloseHook(HHOOK hook) { UnhookWindowsHookEx(hook); }
}  // namespace detail

using UniqueHandle = Unique<HANDLE, detail::CloseKernelHandle>;
using UniqueFind = Unique<HANDLE, detail::CloseFind>;
using UniqueModule = Unique<HMODULE, detail::CloseModule>;
using UniqueKey = Unique<HKEY, detail::CloseKey>;
using UniqueGlobal = Unique<HGLOBAL, detail::CloseGlobal>;
template <class T>
using UniqueGdi = Unique<T, detail::CloseGdi>;
using UniqueDC = Unique<HDC, detail::CloseDC>;
using UniqueIcon = Unique<HICON, detail::CloseIcon>;
using UniqueWindow = Unique<HWND, detail::CloseWindowHandle>;
using UniqueMenu = Unique<HMENU, detail::CloseMenu>;
using UniqueHook = Unique<HHOOK, detail::CloseHook>;

// An event that stays signalled until it is reset. Throws EOSError.
UniqueHandle NewEvent();

}  // namespace bv
