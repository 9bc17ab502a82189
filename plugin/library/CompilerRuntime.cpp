#include "plugin/library/CompilerRuntime.h"

#include <atomic>
#include <utility>

#include "platform/core/Win32.h"

// NOLINTBEGIN(bugprone-reserved-identifier): the names are the run time's and the linker's
namespace __gnu_cxx {
void __freeres() noexcept;
}
extern "C" int __real___mingwthr_key_dtor(DWORD key, void (*destroy)(void*));
// NOLINTEND(bugprone-reserved-identifier)

namespace bv {
namespace {

using FreeFunction = void (*)(void* value);
using CreateSemaphoreFunction = decltype(&CreateSemaphoreW);

// What tells the semaphore of one of the run time's locks from any other.
constexpr LONG kLockSemaphoreLimit = 65535;
// The run time has four locks.
constexpr int kMaxLocks = 8;

constinit std::atomic<HANDLE> lock_semaphores[kMaxLocks];

// The one TLS index behind all thread-local variables, and what frees a thread's value of it.
constinit DWORD tls_index = TLS_OUT_OF_INDEXES;
constinit FreeFunction free_tls_value = nullptr;

}  // namespace

extern const CreateSemaphoreFunction kRealCreateSemaphore asm("___real__imp__CreateSemaphoreW@16");
extern const CreateSemaphoreFunction kWrappedCreateSemaphore asm("___wrap__imp__CreateSemaphoreW@16");

constinit const CreateSemaphoreFunction kWrappedCreateSemaphore = [](SECURITY_ATTRIBUTES* security, LONG count,
                                                                     LONG limit, const wchar_t* name) WINAPI {
  const HANDLE semaphore = kRealCreateSemaphore(security, count, limit, name);
  if (name || limit != kLockSemaphoreLimit) return semaphore;
  for (std::atomic<HANDLE>& slot : lock_semaphores) {
    if (HANDLE free = nullptr; slot.compare_exchange_strong(free, semaphore)) break;
  }
  return semaphore;
};

// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int __wrap___mingwthr_key_dtor(DWORD key, FreeFunction destroy) {
  if (free_tls_value) return __real___mingwthr_key_dtor(key, destroy);
  tls_index = key;
  free_tls_value = destroy;
  return 0;
}

void ReleaseRuntimeOfThread() noexcept {
  if (!free_tls_value) return;
  if (void* value = TlsGetValue(tls_index)) free_tls_value(value);
  TlsSetValue(tls_index, nullptr);
}

void ReleaseRuntime() noexcept {
  ReleaseRuntimeOfThread();
  if (std::exchange(free_tls_value, nullptr)) TlsFree(tls_index);
  __gnu_cxx::__freeres();
  // The run time takes one more lock after this, but uses a semaphore only when another thread holds the lock.
  for (std::atomic<HANDLE>& slot : lock_semaphores) {
    if (const HANDLE semaphore = slot.exchange(nullptr)) CloseHandle(semaphore);
  }
}

}  // namespace bv
