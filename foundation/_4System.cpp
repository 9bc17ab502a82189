#include "foundation/_4System.h"

#include "foundation/WideRegistry.h"
#include "foundation/_4Versions.h"
#include "platform/core/Component.h"
#include "platform/core/Numbers.h"
#include "platform/core/Property.h"
#include "platform/core/Text.h"
#include "platform/core/Win32.h"

namespace bv {
namespace {

const Property* FindPropertyOf(TComponent* component, std::string_view name) {
  return component ? component->FindProperty(name) : nullptr;
}

// Writes the property if there is one and it holds the same kind of value.
void SetIfOfKind(TComponent* component, std::string_view name, const PropertyValue& value) {
  const Property* property = FindPropertyOf(component, name);
  if (property && property->Set && property->Get(*component).index() == value.index()) property->Set(*component, value);
}

}  // namespace

bool IsWin2000OrLater() { return IsWindowsAtLeast(5, 0); }
bool IsWinXPOrLater() { return IsWindowsAtLeast(5, 1); }
bool IsVistaOrLater() { return IsWindowsAtLeast(6, 0); }
bool IsWinNT() { return WindowsVersion().dwPlatformId == VER_PLATFORM_WIN32_NT; }

std::wstring GetIEVersion(bool full) {
  constexpr std::size_t kShortLength = 4;
  const std::wstring version =
      RegWideReadDef(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Internet Explorer", L"Version", L"");
  return full ? version : version.substr(0, kShortLength);
}

bool IEVersionAtLeast(std::wstring_view minimum) {
  const std::wstring version = GetIEVersion(true);
  return !version.empty() && CompareVersions(version, minimum) >= 0;
}

std::wstring LastErrorText() {
  const DWORD error = GetLastError();
  if (error == ERROR_SUCCESS) return {};
  std::wstring message = SysErrorMessage(error);
  if (!message.empty()) message = Concat({L"Message: ", message, L", "});
  return Concat({kLineBreak, message, L"ErrorCode = 0x", IntToHex(error, 8)});
}

void SetOrdPropByName(TComponent* component, std::string_view property_name, int value) {
  SetIfOfKind(component, property_name, value);
  SetBoolPropByName(component, property_name, value != 0);
}

int GetOrdPropByName(TComponent* component, std::string_view property_name) {
  const Property* property = FindPropertyOf(component, property_name);
  if (!property) return -1;
  const PropertyValue value = property->Get(*component);
  if (const int* number = std::get_if<int>(&value)) return *number;
  if (const bool* flag = std::get_if<bool>(&value)) return *flag;
  return -1;
}

void SetBoolPropByName(TComponent* component, std::string_view property_name, bool value) {
  SetIfOfKind(component, property_name, value);
}

}  // namespace bv
