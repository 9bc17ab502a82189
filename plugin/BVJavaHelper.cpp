#include "plugin/BVJavaHelper.h"

#include <ranges>

#include "foundation/_4Files.h"
#include "foundation/_4Paths.h"
#include "platform/core/Module.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

// The oldest first.
constexpr std::wstring_view kJavaVersions[] = {L"Java", L"Java6u14"};

constinit Global<TJavaEnvProps> host_runtime;

// `relative` below `base` when that folder exists, else below the parent of `base`.
std::wstring InOrBeside(const std::wstring& base, std::wstring_view relative) {
  const std::wstring inside = Concat({base, relative});
  return UniDirectoryExists(inside) ? inside : Concat({ParentFolder(base), relative});
}

}  // namespace

void StartJavaHelper() { host_runtime.Create(LocateJavaRuntime(GetExeDir())); }

void EndJavaHelper() { host_runtime.Destroy(); }

const TJavaEnvProps& HostJavaRuntime() { return *host_runtime; }

TJavaEnvProps LocateJavaRuntime(std::wstring_view folder) {
  const std::wstring base = ExcludeTrailingSlashes(folder);
  const std::wstring root = InOrBeside(base, L"\\BVJava");
  // Spares the usual host, which has no runtime, the search.
  if (!UniDirectoryExists(root)) return {};
  for (const std::wstring_view version : kJavaVersions | std::views::reverse) {
    const std::wstring bin = InOrBeside(base, Concat({L"\\BVJava\\", version, L"\\bin"}));
    TJavaEnvProps props{root, bin, bin + L"\\java.exe", bin + L"\\client\\jvm.dll"};
    if (UniFileExists(props.JavaExe) && UniFileExists(props.JvmDll)) return props;
  }
  return {};
}

std::wstring ParentFolder(std::wstring_view path) {
  const std::size_t last = path.rfind(L'\\');
  return std::wstring(path.substr(0, last == path.npos ? 0 : last));
}

}  // namespace bv
