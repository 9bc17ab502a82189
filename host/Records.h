// The two records as a host sees them: rows of 32-bit slots. They are declared here a second time on purpose, so that
// the stand-in does not agree with the plug-in merely by sharing its header.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Win32.h"

namespace bv::host {

using Bool16 = std::int16_t;

template <class Function>
struct Slot {
  int Offset;
};

struct Record {
  static constexpr int kFullSize = 0x300;

  template <class Function>
  Function Get(Slot<Function> slot) const {
    return reinterpret_cast<Function>(At(slot.Offset));
  }
  template <class Function>
  void Set(Slot<Function> slot, std::type_identity_t<Function> function) {
    At(slot.Offset) = reinterpret_cast<std::uintptr_t>(function);
  }
  std::uintptr_t At(int offset) const { return Slots[offset / sizeof(void*)]; }
  std::uintptr_t& At(int offset) { return Slots[offset / sizeof(void*)]; }
  // The size that the record tells. The slots behind it exist all the same.
  void SetSize(int size) { Slots[0] = size; }

  std::array<std::uintptr_t, kFullSize / sizeof(void*)> Slots{kFullSize};
};

// The plug-in record.
inline constexpr Slot<Bool16(WINAPI*)()> kIsPluginBlocked{0x050};
inline constexpr Slot<Bool16(WINAPI*)(char*)> kRefreshLanguage{0x058};
inline constexpr Slot<void(WINAPI*)(const wchar_t*, HWND)> kRegisterHostWindow{0x064};
inline constexpr Slot<int(WINAPI*)(const wchar_t*, const wchar_t*)> kFindTextIndex{0x0F8};
inline constexpr Slot<Bool16(WINAPI*)(const wchar_t*, int, wchar_t*)> kGetTextByIndex{0x0FC};
inline constexpr Slot<void(WINAPI*)(void*)> kFreePluginMem{0x108};
inline constexpr Slot<Bool16(WINAPI*)(const wchar_t*)> kCheckHostVersion{0x130};
inline constexpr Slot<void(WINAPI*)()> kLanguageChanged{0x168};
inline constexpr Slot<void(WINAPI*)(wchar_t*, int)> kGetJniStrings{0x1BC};
inline constexpr Slot<void(WINAPI*)(void**)> kFreePluginMemList{0x214};
inline constexpr Slot<void(WINAPI*)(wchar_t*)> kFreePluginText{0x218};
inline constexpr Slot<void(WINAPI*)(int)> kMonitorChanged{0x29C};

// The export record.
inline constexpr Slot<void(WINAPI*)()> kHandlePluginMessage{0x0BC};
inline constexpr Slot<void(WINAPI*)(wchar_t*, int)> kGetDataBaseLanguage{0x0FC};
inline constexpr Slot<void(WINAPI*)(wchar_t*, int)> kGetDokuLanguage{0x100};
inline constexpr Slot<void(WINAPI*)(const wchar_t*, const wchar_t*, wchar_t*, int)> kHostTranslate{0x104};
inline constexpr Slot<void(WINAPI*)(const wchar_t*, const wchar_t*)> kPutStringList{0x120};
inline constexpr Slot<Bool16(WINAPI*)(const wchar_t*, wchar_t*, int)> kGetStringList{0x124};

}  // namespace bv::host
