// A list of texts as one line: separated by commas, and in double quotes, with inner ones doubled, where an item holds
// a blank, a control character, a comma or a double quote.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/StringList.h"

namespace bv {

// A list of one empty item is two double quotes, to tell it from an empty list.
std::wstring ToCommaText(const TWideStringList& list);

// Takes any text. Outside quotes, a blank also ends an item.
TWideStringList FromCommaText(std::wstring_view text);

}  // namespace bv
