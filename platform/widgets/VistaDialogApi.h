// What the headers for Windows XP hide of the file dialogs that came with Windows Vista.
#pragma once

#include "platform/core/Com.h"

// After Windows' main header.
#include <shlobj.h>

namespace bv::vista {

inline constexpr CLSID kOpenDialogClass{0xDC1C5A9C, 0xE88A, 0x4DDE, {0xA5, 0xA1, 0x60, 0xF8, 0x2A, 0x20, 0xAE, 0xF7}};
inline constexpr CLSID kSaveDialogClass{0xC0B4E2F3, 0xBA21, 0x4773, {0x8D, 0xBA, 0x33, 0x5E, 0xC9, 0x46, 0xEB, 0x8B}};
inline constexpr IID kFileDialogId{0x42F85136, 0xDB7E, 0x439C, {0x85, 0xF1, 0xE4, 0x07, 0x5D, 0x13, 0x5F, 0xC8}};

// Options.
inline constexpr DWORD kNoChangeDir = 0x08;
inline constexpr DWORD kForceFileSystem = 0x40;

struct FilterSpec {
  const wchar_t* Name;
  const wchar_t* Mask;
};

// The slots of IFileDialog, up to the last one in use.
struct FileDialog : IUnknown {
  virtual HRESULT WINAPI Show(HWND owner) = 0;
  virtual HRESULT WINAPI SetFileTypes(UINT count, const FilterSpec* types) = 0;
  virtual HRESULT WINAPI SetFileTypeIndex(UINT index) = 0;
  virtual HRESULT WINAPI GetFileTypeIndex(UINT* index) = 0;
  virtual HRESULT WINAPI Advise(IUnknown* events, DWORD* cookie) = 0;
  virtual HRESULT WINAPI Unadvise(DWORD cookie) = 0;
  virtual HRESULT WINAPI SetOptions(DWORD options) = 0;
  virtual HRESULT WINAPI GetOptions(DWORD* options) = 0;
  virtual HRESULT WINAPI SetDefaultFolder(IShellItem* folder) = 0;
  virtual HRESULT WINAPI SetFolder(IShellItem* folder) = 0;
  virtual HRESULT WINAPI GetFolder(IShellItem** folder) = 0;
  virtual HRESULT WINAPI GetCurrentSelection(IShellItem** item) = 0;
  virtual HRESULT WINAPI SetFileName(const wchar_t* name) = 0;
  virtual HRESULT WINAPI GetFileName(wchar_t** name) = 0;
  virtual HRESULT WINAPI SetTitle(const wchar_t* title) = 0;
  virtual HRESULT WINAPI SetOkButtonLabel(const wchar_t* text) = 0;
  virtual HRESULT WINAPI SetFileNameLabel(const wchar_t* text) = 0;
  virtual HRESULT WINAPI GetResult(IShellItem** item) = 0;
  virtual HRESULT WINAPI AddPlace(IShellItem* folder, int where) = 0;
  virtual HRESULT WINAPI SetDefaultExtension(const wchar_t* extension) = 0;
};

// The shell's export "SHCreateItemFromParsingName".
using CreateItemFunction = HRESULT(WINAPI*)(const wchar_t* path, IBindCtx* context, const IID& id, IShellItem** item);

}  // namespace bv::vista
