// Gives a file new content so that a failure, or the end of the process, at any moment leaves the previous content
// whole. The new content is written beside the file, flushed and swapped in; other programs see the one or the other.
// Only where that cannot be done (the folder takes no new file or lets none be replaced) is the file written in place.
#pragma once

#include <functional>
#include <string_view>

namespace bv {

class TStream;

// One attempt, for a caller who waits on its own terms. A missing file is created.
// Returns false, with the reason in GetLastError, when the file is not to be had: someone has it open, it is read-only,
// or it cannot be created. Throws EStreamError when writing fails. Either way nothing is left beside the file.
[[nodiscard]] bool TryReplaceFile(std::wstring_view file_name, std::string_view bytes);

// The same, but throws EFCreateError when the file is not to be had.
void ReplaceFileSafely(std::wstring_view file_name, std::string_view bytes);
// For content too large to hold in memory. An exception of `write` passes on.
void ReplaceFileSafely(std::wstring_view file_name, const std::function<void(TStream&)>& write);

}  // namespace bv
