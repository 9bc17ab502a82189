// The host's two records and the four functions of its library KivApiDll.dll (see docs/host-interface.md).
//
// The host lays the records out, and an older host's are shorter: a field may be touched only after the test for it.
// The host's functions are called through CallHost.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/Win32.h"

namespace bv {

// A Boolean result. Anything but 0 is true.
using WordBool = std::int16_t;
constexpr WordBool ToWordBool(bool value) { return value ? -1 : 0; }

using TFindTextIndex = int(WINAPI*)(const wchar_t* language, const wchar_t* key);
using TGetTextByIndex = WordBool(WINAPI*)(const wchar_t* language, int index, wchar_t* buffer);
using TGetHostLanguage = void(WINAPI*)(wchar_t* buffer, int size);
using TMenuClick = void(WINAPI*)();

// The slots that lie between the fields at two offsets. They are the host's alone.
template <std::size_t Before, std::size_t After>
using SlotsBetween = void * [(After - Before) / sizeof(void*) - 1];

// The host fills in Size and the dictionary functions, the plug-in the rest (see RecordHandlers.h).
struct TPluginInitRecord {
  std::int32_t Size;
  SlotsBetween<0x000, 0x050> Host1;
  WordBool(WINAPI* IsPluginBlocked)();
  SlotsBetween<0x050, 0x058> Host2;
  WordBool(WINAPI* RefreshLanguage)(char* text);
  SlotsBetween<0x058, 0x064> Host3;
  void(WINAPI* RegisterHostWindow)(const wchar_t* name, HWND window);
  SlotsBetween<0x064, 0x0F8> Host4;
  TFindTextIndex FindTextIndex;
  TGetTextByIndex GetTextByIndex;
  SlotsBetween<0x0FC, 0x108> Host5;
  void(WINAPI* FreePluginMem)(void* block);
  SlotsBetween<0x108, 0x130> Host6;
  WordBool(WINAPI* CheckHostVersion)(const wchar_t* version);
  SlotsBetween<0x130, 0x168> Host7;
  void(WINAPI* LanguageChanged)();
  SlotsBetween<0x168, 0x1BC> Host8;
  void(WINAPI* GetJniStrings)(wchar_t* buffer, int size);
  SlotsBetween<0x1BC, 0x214> Host9;
  void(WINAPI* FreePluginMemList)(void** blocks);
  void(WINAPI* FreePluginText)(wchar_t* text);
  SlotsBetween<0x218, 0x29C> Host10;
  void(WINAPI* MonitorChanged)(int monitor_index);
};

static_assert(offsetof(TPluginInitRecord, Size) == 0x000);
static_assert(offsetof(TPluginInitRecord, IsPluginBlocked) == 0x050);
static_assert(offsetof(TPluginInitRecord, RefreshLanguage) == 0x058);
static_assert(offsetof(TPluginInitRecord, RegisterHostWindow) == 0x064);
static_assert(offsetof(TPluginInitRecord, FindTextIndex) == 0x0F8);
static_assert(offsetof(TPluginInitRecord, GetTextByIndex) == 0x0FC);
static_assert(offsetof(TPluginInitRecord, FreePluginMem) == 0x108);
static_assert(offsetof(TPluginInitRecord, CheckHostVersion) == 0x130);
static_assert(offsetof(TPluginInitRecord, LanguageChanged) == 0x168);
static_assert(offsetof(TPluginInitRecord, GetJniStrings) == 0x1BC);
static_assert(offsetof(TPluginInitRecord, FreePluginMemList) == 0x214);
static_assert(offsetof(TPluginInitRecord, FreePluginText) == 0x218);
static_assert(offsetof(TPluginInitRecord, MonitorChanged) == 0x29C);

// Sizes of buffers count wide characters.
struct TExportFunktionRecord {
  std::int32_t Size;
  SlotsBetween<0x000, 0x0BC> Host1;
  void(WINAPI* HandlePluginMessage)();
  SlotsBetween<0x0BC, 0x0FC> Host2;
  TGetHostLanguage GetDataBaseLanguage;
  TGetHostLanguage GetDokuLanguage;
  void(WINAPI* HostTranslate)(const wchar_t* text, const wchar_t* language, wchar_t* buffer, int size);
  SlotsBetween<0x104, 0x120> Host3;
  void(WINAPI* PutStringList)(const wchar_t* key, const wchar_t* block);
  WordBool(WINAPI* GetStringList)(const wchar_t* key, wchar_t* buffer, int size);
};

static_assert(offsetof(TExportFunktionRecord, Size) == 0x000);
static_assert(offsetof(TExportFunktionRecord, HandlePluginMessage) == 0x0BC);
static_assert(offsetof(TExportFunktionRecord, GetDataBaseLanguage) == 0x0FC);
static_assert(offsetof(TExportFunktionRecord, GetDokuLanguage) == 0x100);
static_assert(offsetof(TExportFunktionRecord, HostTranslate) == 0x104);
static_assert(offsetof(TExportFunktionRecord, PutStringList) == 0x120);
static_assert(offsetof(TExportFunktionRecord, GetStringList) == 0x124);

// Whether there is a record and the field begins below its Size.
template <class Record, class Field>
bool IsRecordFieldPresent(const Record* record, Field Record::*field) {
  if (!record) return false;
  return reinterpret_cast<const char*>(&(record->*field)) - reinterpret_cast<const char*>(record) < record->Size;
}

// Whether the field is present and holds a function.
template <class Function>
bool IsExportFieldAssigned(const TExportFunktionRecord* record, Function TExportFunktionRecord::*field) {
  return IsRecordFieldPresent(record, field) && record->*field;
}

// The wide characters of a buffer into which the host writes a text or a list.
inline constexpr int kHostTextCapacity = 40000;

extern "C" {
// May be null. The record stays valid until the plug-in is unloaded.
__declspec(dllimport) const TExportFunktionRecord* WINAPI GetExportFunktionRecordW();
// See KivConfigNatDll.h.
__declspec(dllimport) int WINAPI CallConfig(int code, const char* key, const char* value, char* buffer);
// Returns the length of the translation.
__declspec(dllimport) int WINAPI ExecTranslateW(const wchar_t* text, wchar_t* buffer);
__declspec(dllimport) void WINAPI
    AddMenuItem(const char* path, const char* caption, const char* hint, TMenuClick click);
}

}  // namespace bv
