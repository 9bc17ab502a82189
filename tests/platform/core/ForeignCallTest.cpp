#include "platform/core/ForeignCall.h"
#include "tests/support/Test.h"

namespace bv {
namespace {

constexpr DWORD kRaisedCode = 0xE0001234;

void RaiseWithTextOnStack() {
  const wchar_t text[] = L"raised";
  const auto parameter = reinterpret_cast<ULONG_PTR>(text);
  RaiseException(kRaisedCode, EXCEPTION_NONCONTINUABLE, 1, &parameter);
}

}  // namespace

TEST_CASE("a structured exception ends a foreign call, again and again, and is seen before its frames go") {
  for (int round = 0; round < 100; ++round) {
    std::wstring text;
    REQUIRE_FALSE(TryForeignCall(RaiseWithTextOnStack, [&](const EXCEPTION_RECORD& record) {
      if (record.ExceptionCode == kRaisedCode) text = reinterpret_cast<const wchar_t*>(record.ExceptionInformation[0]);
    }));
    REQUIRE(text == L"raised");
  }
}

TEST_CASE("a fault ends only the innermost foreign call, and one that is handled inside ends none") {
  int* volatile nowhere = nullptr;
  bool inner = true;
  CHECK(TryForeignCall([&] { inner = TryForeignCall([&] { *nowhere = 1; }); }));
  CHECK_FALSE(inner);

  CHECK_FALSE(TryForeignCall([&] {
    inner = TryForeignCall([] {});
    RaiseWithTextOnStack();
  }));
  CHECK(inner);

  // Without a debugger this raises an exception and catches it.
  CHECK(TryForeignCall([] { OutputDebugStringA(""); }));
}

}  // namespace bv
