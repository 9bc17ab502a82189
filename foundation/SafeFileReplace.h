// Gives a file new content so that a failure, or the end of the process, at any moment leaves the previous content
// whole. The new content is written beside the file, flushed and swapped in; other programs see the one or the other.
// Only where that cannot be done (the folder takes no new file or lets none be replaced, or the file is a link) is the
// file written in place. A failure then puts the previous content back; the end of the process cannot.
#pragma once

#include <functional>
#include <string_view>

namespace bv {

class TStream;

// Is shown the content that is about to be replaced, while nobody else can change it. Returns whether to go on.
using ReplaceCheck = std::function<bool(std::string_view previous)>;

// One attempt, for a caller who waits on its own terms. A missing file is created; one that turns up meanwhile stays.
// Returns false, with the reason in GetLastError, when the file is not to be had: someone has it open, it is read-only,
// it cannot be created, or `check` has declined (ERROR_CANCELLED). Throws EStreamError when writing fails. Either way
// nothing is left beside the file.
[[nodiscard]] bool TryReplaceFile(std::wstring_view file_name, std::string_view bytes, const ReplaceCheck& check = {});

// The same, but throws EFCreateError when the file is not to be had.
void ReplaceFileSafely(std::wstring_view file_name, std::string_view bytes);
// For content too large to hold in memory. An exception of `write` passes on.
void ReplaceFileSafely(std::wstring_view file_name, const std::function<void(TStream&)>& write);

}  // namespace bv
