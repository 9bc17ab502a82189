#include "foundation/WideBuffer.h"

#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <new>

#include "platform/core/Text.h"

namespace bv {
namespace {

using SizeHeader = std::uint32_t;

void CopyTerminated(std::wstring_view text, wchar_t* dest) {
  if (!text.empty()) WideBufMove(text.data(), dest, text.size());
  dest[text.size()] = L'\0';
}

}  // namespace

UniqueWideBuf WideBufAlloc(std::size_t count) {
  if (count > INT32_MAX / sizeof(wchar_t)) throw std::bad_alloc();
  const std::size_t size = count * sizeof(wchar_t);
  auto* const header = static_cast<SizeHeader*>(std::calloc(sizeof(SizeHeader) + size, 1));
  if (!header) throw std::bad_alloc();
  *header = size;
  return UniqueWideBuf(reinterpret_cast<wchar_t*>(header + 1));
}

void WideBufFree(wchar_t* buffer) {
  if (buffer) std::free(reinterpret_cast<SizeHeader*>(buffer) - 1);
}

UniqueWideBuf WideBufNew(std::wstring_view text) {
  if (text.empty()) return {};
  UniqueWideBuf buffer = WideBufAlloc(text.size() + 1);
  CopyTerminated(text, buffer.Get());
  return buffer;
}

int WideBufLen(const wchar_t* buffer) { return static_cast<int>(TextAt(buffer).size()); }

wchar_t* WideBufCopy(wchar_t* dest, const wchar_t* source) {
  CopyTerminated(TextAt(source), dest);
  return dest;
}

void WideBufMove(const wchar_t* source, wchar_t* dest, std::size_t count) { std::wmemmove(dest, source, count); }

void WideBufCopyMax(std::wstring_view text, wchar_t* dest, int max) {
  if (dest && max > 0) CopyTerminated(text.substr(0, max - 1), dest);
}

}  // namespace bv
