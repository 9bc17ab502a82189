#include "foundation/_4Versions.h"

#include <algorithm>
#include <vector>

#include "foundation/_4Files.h"
#include "foundation/_4Paths.h"
#include "foundation/_4string.h"
#include "platform/core/Numbers.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"
#include "platform/core/VersionResource.h"

namespace bv {
namespace {

// There is always at least one.
std::vector<std::wstring_view> PartsOf(std::wstring_view version) {
  std::vector<std::wstring_view> parts;
  for (;;) {
    const auto end = version.find_first_of(L".,");
    parts.push_back(version.substr(0, end));
    if (end == version.npos) return parts;
    version.remove_prefix(end + 1);
  }
}

}  // namespace

int CompareVersionParts(std::wstring_view a, std::wstring_view b) {
  a = Trim(a);
  b = Trim(b);
  if (IsIntegerStr(a) && IsIntegerStr(b)) {
    const int number_a = StrToInt(a), number_b = StrToInt(b);
    return (number_a > number_b) - (number_a < number_b);
  }
  const std::string bytes_a = WideToAnsi(a), bytes_b = WideToAnsi(b);
  const auto [in_a, in_b] = std::ranges::mismatch(bytes_a, bytes_b);
  if (in_a == bytes_a.end() || in_b == bytes_b.end()) return std::ssize(bytes_a) - std::ssize(bytes_b);
  return static_cast<unsigned char>(*in_a) - static_cast<unsigned char>(*in_b);
}

int CompareVersions(std::wstring_view a, std::wstring_view b) {
  const auto parts_a = PartsOf(a), parts_b = PartsOf(b);
  for (std::size_t i = 0; i < std::min(parts_a.size(), parts_b.size()); ++i) {
    if (const int order = CompareVersionParts(parts_a[i], parts_b[i])) return order;
  }
  return 0;
}

bool VersionsMatchParts(std::wstring_view a, std::wstring_view b, int count) {
  const auto parts_a = PartsOf(a), parts_b = PartsOf(b);
  const int last = std::min(std::ssize(parts_a), std::ssize(parts_b)) - 1;
  for (int i = 0; i < count && i <= last; ++i) {
    if (i == last ? parts_a[i] != parts_b[i] : Trim(parts_a[i]) != Trim(parts_b[i])) return false;
  }
  return true;
}

std::wstring GetFileVersionString(std::wstring_view path) {
  constexpr std::wstring_view kName = L"FileVersion";
  constexpr std::wstring_view kUsEnglish1252 = L"040904E4";
  const std::wstring file = path.empty() ? GetExeName() : std::wstring(path);
  if (!UniFileExists(file)) return {};
  // Windows answers "no version" for a file that it cannot open; opening it here tells the two apart.
  const TFileStream readable(file, FileMode::ReadShared);
  const VersionResource resource(file);
  const std::wstring version = resource.Text(resource.Language(), kName);
  return version.empty() ? resource.Text(kUsEnglish1252, kName) : version;
}

}  // namespace bv
