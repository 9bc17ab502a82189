#include "ui/theming/_4Theming.h"

#include <array>

#include "foundation/BVBigIni.h"
#include "foundation/_4Files.h"
#include "foundation/_4Paths.h"
#include "platform/core/Module.h"
#include "platform/core/Text.h"
#include "platform/styles/VisualStyle.h"
#include "ui/theming/BVHooking.h"
#include "ui/theming/ColorMapEntries.h"

namespace bv {
namespace {

constexpr std::wstring_view kStyleFile = L"BVTheme.msstyles";
constexpr std::wstring_view kColorMapFile = L"BVTheme.ini";
constexpr std::wstring_view kColorMapSection = L"Colormap";
constexpr char kUser32[] = "user32.dll";
constexpr COLORREF kColorReferenceBits = 0xFF000000;

// A solid brush that is made anew only when another colour is asked for.
class SolidBrush {
 public:
  HBRUSH OfColor(COLORREF color) {
    if (AssignIfChanged(color_, color) || !brush_) brush_.Reset(CreateSolidBrush(color));
    return brush_.Get();
  }

 private:
  UniqueGdi<HBRUSH> brush_;
  COLORREF color_ = 0;
};

constinit std::array<COLORREF, std::size(ColorMapEntries)> SystemColorCache{};
constinit Global<SolidBrush> ThemeBrush;
constinit Global<VisualStyle> LoadedTheme;

constinit decltype(&GetSysColor) system_get_sys_color = nullptr;
constinit decltype(&FillRect) system_fill_rect = nullptr;

// The address of an import as the compiler sees it may be a thunk, which would lead back into the hook.
template <class Function>
void FindSystemFunction(const char* name, Function& function) {
  function = FindExport<Function>(GetModuleHandleA(kUser32), name);
}

std::wstring ResolveFileName(std::wstring_view name) {
  const std::size_t backslash = name.find(L'\\');
  if (backslash != name.npos && backslash > 0) return std::wstring(name);
  return Concat({GetExeDir(), L"\\", name});
}

}  // namespace

void CacheSystemColors() {
  for (const ColorMapEntry& entry : ColorMapEntries) SystemColorCache[entry.Index] = system_get_sys_color(entry.Index);
}

void LoadThemeFile(std::wstring_view file_name) {
  if (LoadedTheme) return;
  if (const std::wstring path = ResolveFileName(file_name); UniFileExists(path)) {
    IgnoreErrors([&] { ApplyStyle(&LoadedTheme.Create(path, ScreenPixelsPerInch())); });
  }
  if (LoadColorMap(kColorMapFile)) InstallColorHooks();
}

void UnloadThemeFile() {
  if (LoadedTheme) ApplyStyle(nullptr);
  LoadedTheme.Destroy();
}

bool LoadColorMap(std::wstring_view file_name) {
  const std::wstring path = ResolveFileName(file_name);
  if (!UniFileExists(path)) return false;
  // An object that is bound to the file would write it back without its duplicate sections.
  TBiggerIniFile map;
  if (!IgnoreErrors([&] { map.LoadFromFile(path); })) return false;
  for (const ColorMapEntry& entry : ColorMapEntries) {
    COLORREF& color = SystemColorCache[entry.Index];
    color = map.ReadInteger(kColorMapSection, entry.Name, static_cast<int>(entry.Default != 0 ? entry.Default : color));
  }
  return true;
}

void InstallColorHooks() {
  HookImport(kUser32, "GetSysColor", HookedGetSysColor, system_get_sys_color);
  HookImport(kUser32, "FillRect", HookedFillRect, system_fill_rect);
}

DWORD WINAPI HookedGetSysColor(int index) {
  const bool cached = index >= 0 && index < std::ssize(SystemColorCache);
  return cached ? SystemColorCache[index] : system_get_sys_color(index);
}

int WINAPI HookedFillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  // A colour index plus one, which FillRect takes in place of a brush, has no description.
  LOGBRUSH description{};
  const bool described = GetObjectW(brush, sizeof description, &description) == sizeof description;
  if (described && (description.lbColor & kColorReferenceBits) != 0) {
    brush = ThemeBrush.GetOrCreate().OfColor(ColorToRGB(static_cast<TColor>(description.lbColor)));
  }
  return system_fill_rect(dc, rect, brush);
}

void StartTheming() {
  FindSystemFunction("GetSysColor", system_get_sys_color);
  FindSystemFunction("FillRect", system_fill_rect);
  CacheSystemColors();
  LoadThemeFile(kStyleFile);
}

void EndTheming() {
  UnloadThemeFile();
  ThemeBrush.Destroy();
}

}  // namespace bv
