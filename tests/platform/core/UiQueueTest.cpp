#include "platform/core/UiQueue.h"

#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Exception.h"
#include "platform/core/Handle.h"
#include "tests/support/Test.h"

namespace bv::test {
namespace {

UniqueHandle StartThread(std::function<void()>& body) {
  const auto run = [](void* function) WINAPI -> DWORD {
    (*static_cast<std::function<void()>*>(function))();
    return 0;
  };
  return UniqueHandle(CreateThread(nullptr, 0, run, &body, 0, nullptr));
}

}  // namespace

TEST_CASE("a worker's calls run on the waiting user-interface thread and their errors return to the worker") {
  std::vector<DWORD> threads;
  std::wstring error;
  std::function<void()> work = [&] {
    for (int i = 0; i < 50; ++i) Synchronize([&] { threads.push_back(GetCurrentThreadId()); });
    error = Thrown<EListError>([] { Synchronize([] { throw EListError(L"from the call"); }); });
  };
  WaitRunningQueue(StartThread(work).Get());
  CHECK(threads == std::vector(50, GetCurrentThreadId()));
  CHECK(error == L"from the call");
  CHECK_FALSE(CheckSynchronize());
}

TEST_CASE("a woken thread finds the call, and the end of the queue releases a waiting worker") {
  const UniqueHandle woken(CreateEventW(nullptr, FALSE, FALSE, nullptr));
  SetWakeMainThread([&] { SetEvent(woken.Get()); });
  bool called = false;
  bool released = false;
  std::function<void()> work = [&] { released = !IgnoreErrors([&] { Synchronize([&] { called = true; }); }); };
  const UniqueHandle worker = StartThread(work);
  WaitForSingleObject(woken.Get(), INFINITE);

  bool ending = false;
  SUBCASE("run") { CHECK(CheckSynchronize()); }
  SUBCASE("ended") {
    ending = true;
    EndUiQueue();
    StartUiQueue();
  }
  WaitForSingleObject(worker.Get(), INFINITE);
  SetWakeMainThread({});
  CHECK(called != ending);
  CHECK(released == ending);
}

}  // namespace bv::test
