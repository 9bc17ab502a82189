#include "foundation/_4Paths.h"

#include <memory>

#include "foundation/_4Arrays.h"
#include "foundation/_4string.h"
#include "platform/core/Text.h"
#include "platform/core/Win32.h"

namespace bv {
namespace {

constexpr auto kNowhere = std::wstring_view::npos;

// "%NAME%" and the value of each variable.
TMapStrToStr ReadEnvironment() {
  const auto release = [](wchar_t* block) { FreeEnvironmentStringsW(block); };
  const std::unique_ptr<wchar_t, decltype(release)> block(GetEnvironmentStringsW());
  TMapStrToStr variables;
  for (auto line = TextAt(block.get()); !line.empty(); line = TextAt(line.data() + line.size() + 1)) {
    variables.SetValue(Concat({L"%", WideTextBefore(line, L'='), L"%"}), WideTextAfter(line, L'='));
  }
  // Windows keeps the current folder of each drive in an entry without a name.
  variables.Remove(L"%%");
  return variables;
}

}  // namespace

std::wstring UniExtractFilePath(std::wstring_view path) { return ExtractPathByDelimiters(path, L"\\"); }

std::wstring UniExtractFileName(std::wstring_view path) {
  return std::wstring(path.substr(UniExtractFilePath(path).size()));
}

std::wstring UniExtractFileExt(std::wstring_view path) {
  const auto last = path.find_last_of(L".\\:");
  return std::wstring(last != kNowhere && path[last] == L'.' ? path.substr(last) : L"");
}

std::wstring ExtractPathByDelimiters(std::wstring_view path, std::wstring_view delimiters) {
  const auto last = path.find_last_of(Concat({delimiters, L":"}));
  return std::wstring(path.substr(0, last == kNowhere ? 0 : last + 1));
}

std::wstring ExtractFileDrive(std::wstring_view path) {
  if (!IsAbsolutePath(path)) return {};
  if (path[1] == L':') return std::wstring(path.substr(0, 2));
  const auto server_end = path.find(L'\\', 2);
  return std::wstring(server_end == kNowhere ? path : path.substr(0, path.find(L'\\', server_end + 1)));
}

std::wstring StripFileExt(std::wstring_view path, bool name_only) {
  std::wstring result = name_only ? UniExtractFileName(path) : std::wstring(path);
  result.resize(result.size() - UniExtractFileExt(result).size());
  return result;
}

std::wstring ReplaceFileExt(std::wstring_view path, std::wstring_view new_ext) {
  return StripFileExt(path, false).append(new_ext);
}

std::wstring AddTrailingBackslash(std::wstring_view path) {
  return Concat({path, path.empty() || path.ends_with(L'\\') ? L"" : L"\\"});
}

std::wstring ExcludeTrailingSlashes(std::wstring_view path, bool expand) {
  while (path.ends_with(L'\\') || path.ends_with(L'/')) path.remove_suffix(1);
  return expand ? ExpandEnvVars(path) : std::wstring(path);
}

bool IsAbsolutePath(std::wstring_view path) {
  return path.starts_with(L"\\\\") || (path.size() >= 2 && path[1] == L':');
}

std::wstring FixFileName(std::wstring_view text) {
  constexpr std::string_view kForbidden = "\n\r\"*/:<>?[\\]|";
  std::wstring result(text);
  for (wchar_t& unit : result) {
    if (kForbidden.find(static_cast<char>(unit)) != kNowhere) unit = L'_';
  }
  return result;
}

std::wstring ExpandEnvVars(std::wstring_view text) {
  const TMapStrToStr variables = ReadEnvironment();
  const std::wstring upper_text = UpperCase(text);
  std::wstring result(text);
  for (int i = 0; i < variables.Count(); ++i) {
    const auto& [key, value] = variables.GetItem(i);
    const auto at = upper_text.find(UpperCase(key));
    if (at != kNowhere) result = WideReplaceAll(result, text.substr(at, key.size()), value);
  }
  return result;
}

std::wstring GetExeName() { return ModuleFileName(nullptr); }

std::wstring GetExeDir() { return ExcludeTrailingSlashes(UniExtractFilePath(GetExeName())); }

}  // namespace bv
