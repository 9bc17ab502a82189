#include "plugin/HostServices.h"

#include <cstdlib>

#include "foundation/NullBasedString.h"
#include "foundation/UnicodeHelper.h"
#include "plugin/CallHost.h"
#include "plugin/Plugin_MainWindow.h"

namespace bv {
namespace {

// Null before the first InitW.
const TFormDllMainWindow* MainForm() { return Frame().FormDllMainWindow.Get(); }

std::string ToHostText(std::wstring_view text) { return Frame().UTF8Mode ? WideToUtf8(text) : WideToAnsi(text); }

}  // namespace

bool ReadHostStringList(std::wstring_view key, TWideStringList& list) {
  const auto get_list = TFormDllMainWindow::HostFunction(MainForm(), &TExportFunktionRecord::GetStringList);
  if (!get_list) return false;
  const UniqueWideBuf buffer = WideBufAlloc(kHostTextCapacity);
  const WordBool found = CallHost(get_list, std::wstring(key).c_str(), buffer.Get(), kHostTextCapacity);
  WideNullBasedToWideList(buffer.Get(), list, kHostTextCapacity);
  return found != 0;
}

void WriteHostStringList(std::wstring_view key, const TWideStringList& list) {
  if (const auto put_list = TFormDllMainWindow::HostFunction(MainForm(), &TExportFunktionRecord::PutStringList)) {
    CallHost(put_list, std::wstring(key).c_str(), WideListToWideNullBased(&list).c_str());
  }
}

std::wstring ReadHostFirstString(std::wstring_view key) {
  TWideStringList list;
  return ReadHostStringList(key, list) && !list.Empty() ? list[0] : L"";
}

void WriteHostString(std::wstring_view key, std::wstring_view value) { WriteHostStringList(key, {value}); }

void AddHostMenuItem(std::wstring_view path, std::wstring_view caption, std::wstring_view hint, TMenuClick click) {
  CallHost(AddMenuItem, ToHostText(path).c_str(), ToHostText(caption).c_str(), ToHostText(hint).c_str(), click);
}

void FreeHostBlock(void* block) { std::free(block); }

void FreeHostBlockIfAssigned(void* block) {
  if (block) FreeHostBlock(block);
}

void FreeHostBlockArray(void** blocks) {
  for (void** block = blocks; *block; ++block) FreeHostBlock(*block);
  FreeHostBlock(static_cast<void*>(blocks));
}

}  // namespace bv
