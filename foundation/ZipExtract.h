// Takes single files out of zip archives.
#pragma once

#include <string_view>

#include "platform/core/Exception.h"

namespace bv {

struct EZipError : Exception {
  using Exception::Exception;
};

// Writes the entry `file_name` below `dest_folder`, with its stored folders, and replaces a file that is there. The
// name is the entry's whole path, in any case and with either kind of slash. Returns false when there is no such file.
//
// Throws EZipError, before anything is written, for a missing or damaged archive, a damaged or encrypted entry, an
// entry packed by another method than storing or deflating, and a name that leads outside the destination. Throws
// EStreamError when the file cannot be written.
bool ExtractFileFromZip(std::wstring_view zip_name, std::wstring_view dest_folder, std::wstring_view file_name);

}  // namespace bv
