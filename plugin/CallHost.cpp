#include "plugin/CallHost.h"

#include "foundation/BVException.h"
#include "platform/core/ForeignCall.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

constexpr int kCodeDigits = 8;

// The message is copied at once: the host's clean-up code, which runs next, may free it.
void Describe(const EXCEPTION_RECORD& record, HostException& exception) {
  exception.Code = record.ExceptionCode;
  if (record.ExceptionCode != kHostExceptionCode || record.NumberParameters < 1) return;
  if (const auto* message = reinterpret_cast<const wchar_t*>(record.ExceptionInformation[0]))
    exception.Message = message;
}

}  // namespace

void RaiseAsBVException(const HostException& exception) {
  if (exception.Message) throw BVException(*exception.Message);
  throw BVException(Concat({L"Ausnahme 0x", IntToHex(exception.Code, kCodeDigits), L" im Hauptprogramm"}));
}

void detail::RunHostCall(const std::function<void()>& call) {
  HostException caught;
  if (!TryForeignCall(call, [&](const EXCEPTION_RECORD& record) { Describe(record, caught); }))
    RaiseAsBVException(caught);
}

}  // namespace bv
