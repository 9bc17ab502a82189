// Makes the compiler's run time, which is linked into the library, fit for being unloaded.
//
// Left alone, it frees a thread's record of its C++ exceptions *before* DllMain hears of the unloading, so that the
// modules would end on freed memory. It also never gives back its TLS index, the semaphores of its locks and its
// reserve for exceptions. The linker sends the two calls concerned here instead (see plugin/CMakeLists.txt).
#pragma once

namespace bv {

// The last thing that a thread does in the library.
void ReleaseRuntimeOfThread() noexcept;

// The last thing that the library does. A second call does nothing.
void ReleaseRuntime() noexcept;

}  // namespace bv
