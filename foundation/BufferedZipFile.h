// The file functions through which the zip library reads an archive. The library reads a directory record in many
// reads of one to four bytes and seeks before each record, so that finding the last entry of a large archive took
// thousands of calls into the system for each entry it passed. These functions serve such reads from a buffer.
#pragma once

#include <minizip/ioapi.h>

namespace bv {

// Functions that open a file by its wide name for reading, and behave towards the zip library as the wide-name
// functions of its own Windows module do: the same bytes, positions and results for every call, and a failure of the
// system where it failed before. A seek that the system might refuse goes to the system; a large read, and one that
// the buffer cannot serve whole, goes to the file as it is asked for.
//
// Only reading is supported, which is all that the library's unzip part asks for.
zlib_filefunc64_def BufferedWideFileFunctions();

}  // namespace bv
