// Getting at a file that other programs and users share.
//
// Whatever keeps the file from being opened counts as a lock, and is waited out: silently for 20 seconds, then with a
// dialog. When the user chooses to exit there, or lets it stand for two minutes, the process ends with exit code 0.
#pragma once

#include <string_view>

#include "foundation/SafeFileReplace.h"
#include "platform/core/Handle.h"

namespace bv {

// For writing, the file is created or emptied and shared with nobody; for reading, others may read it.
// Without `wait`, BVException is thrown in place of showing the dialog.
UniqueHandle OpenFileWaitingForLock(std::wstring_view file_name, bool for_writing, bool wait);

// Gives the file new content as TryReplaceFile does, so that it is whole at every moment. Returns false when `check`
// has declined. Throws EStreamError when writing fails.
bool ReplaceFileWaitingForLock(std::wstring_view file_name, std::string_view bytes, const ReplaceCheck& check = {});

}  // namespace bv
