// Turns an element tree into the bytes of a configuration file.
#pragma once

#include <string>

namespace bv {

class TBVKNodeElement;

// UTF-8 XML: the declaration, then each element on a line of its own, without indentation or a final line end.
// Control characters become blanks; a UTF-16 unit that XML cannot carry becomes U+FFFD.
std::string FormatBVK(const TBVKNodeElement& root);

}  // namespace bv
