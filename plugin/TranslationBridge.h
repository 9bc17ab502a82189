// The frame's translation hooks. They ask the language libraries first, and the host for what those lack. Before the
// main form exists they only remove the marks.
#pragma once

#include <string>
#include <string_view>

namespace bv {

class TComponent;

std::wstring FrameTranslateText(std::wstring_view text);
std::wstring FrameTranslateProperty(TComponent& component, std::wstring_view text, std::wstring_view property_key);

// The ids from this one on stand for the indexes of the host's dictionary.
inline constexpr int kFirstHostTextId = 20000;

// The rest needs the main form, and the first two also its language manager.

// The id of a German key in the language libraries, else in the host's dictionary; negative when neither has it.
int LookupTextId(std::wstring_view language, std::wstring_view key);
// Empty when the host's dictionary has no text for one of its ids.
std::wstring LookupTextById(std::wstring_view language, int id);
// Has the host translate a text that still carries its marks: by HostTranslate, or without that by ExecTranslateW.
std::wstring HostTranslateOrExec(std::wstring_view text, std::wstring_view language);

}  // namespace bv
