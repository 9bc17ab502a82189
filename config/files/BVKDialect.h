// The two points in which configuration files depart from standard XML.
#pragma once

#include <string>

namespace bv {

// Rewrites a file's bytes so that a conforming parser reads what their writer meant: a character beyond U+FFFF may
// come as two three-byte sequences, a surrogate without its partner and U+FFFE and U+FFFF read as U+FFFD, and a tab
// in an attribute value is a tab, not a blank. Lines keep their numbers.
void ConvertToStandardXml(std::string& bytes);

}  // namespace bv
