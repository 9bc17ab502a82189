// Small services about the machine the library runs on, and the check that it is fit to run there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bv {

class TComponent;
class TFont;
class TPngImage;

bool IsWin2000OrLater();
bool IsWinXPOrLater();
bool IsVistaOrLater();
bool IsWinNT();

// Any other number selects no font.
enum class UiFontKind { Caption = 0, SmallCaption = 1, Menu = 2, Status = 3, Message = 4 };

// Makes `font` one of the system's fonts; its colour stays. Nothing changes when Windows does not tell.
void GetSystemUIFont(UiFontKind kind, TFont& font);
std::wstring GetSystemUIFontName(UiFontKind kind);

struct FontFamily {
  std::wstring Name;
  int FontType = 0;  // RASTER_FONTTYPE, DEVICE_FONTTYPE, TRUETYPE_FONTTYPE
};

// The installed font families in the system's order. After an error, those found until then.
std::vector<FontFamily> ListFontNames();

// Internet Explorer's version, or unless `full` its first four characters; empty when none is installed.
std::wstring GetIEVersion(bool full);
bool IEVersionAtLeast(std::wstring_view minimum);

// A line break and the message and number of the thread's last error; empty when there is none.
std::wstring LastErrorText();

// On a Windows or an Internet Explorer that is too old, says so in a box and ends the process with exit code 0.
void CheckSystemRequirements();

// Published integer, enumeration and Boolean properties by name. Without the component or such a property, nothing is
// set and -1 is read.
void SetOrdPropByName(TComponent* component, std::string_view property_name, int value);
int GetOrdPropByName(TComponent* component, std::string_view property_name);
void SetBoolPropByName(TComponent* component, std::string_view property_name, bool value);

// Fades the colours towards grey: from hardly at all for the amount 0 to wholly for 255.
void MakePngGray(TPngImage& picture, int amount);

}  // namespace bv
