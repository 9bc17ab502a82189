#include "platform/graphics/Decoding.h"

#include "platform/core/Exception.h"
#include "platform/core/Text.h"

namespace bv {

void RaiseInvalidGraphic(std::string_view reason) {
  throw EInvalidGraphic(Concat({L"Ungültige Grafik (", AnsiToWide(reason), L")"}));
}

SIZE CheckPictureSize(std::int64_t width, std::int64_t height) {
  // At four bytes each, in the address space that is shared with the host.
  constexpr std::int64_t kMaxPixels = 64 << 20;
  constexpr std::int64_t kMaxSide = 0xFFFF;
  if (width <= 0 || height <= 0) RaiseInvalidGraphic("no pixels");
  if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) RaiseInvalidGraphic("too large");
  return {static_cast<LONG>(width), static_cast<LONG>(height)};
}

std::string_view BytesAt(std::string_view bytes, std::uint64_t offset, std::uint64_t count) {
  if (offset > bytes.size() || count > bytes.size() - offset) RaiseInvalidGraphic("cut short");
  return bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(count));
}

void CodecGuard::Fail(std::string_view reason) {
  reason_[reason.copy(reason_, kReasonCapacity)] = '\0';
  std::longjmp(exit_, 1);
}

}  // namespace bv
