#include "plugin/TranslationBridge.h"

#include <algorithm>
#include <climits>

#include "foundation/WideBuffer.h"
#include "platform/core/Text.h"
#include "plugin/CallHost.h"
#include "plugin/Plugin_MainWindow.h"
#include "ui/translation/BVL_PluginMan.h"

namespace bv {
namespace {

constexpr int kNoTextId = -1;

TBVLPluginManager* Manager() { return FormDllMainWindow().BVLPluginManager.Get(); }

}  // namespace

std::wstring FrameTranslateText(std::wstring_view text) {
  if (!IsMarkedText(text) || !Frame().FormDllMainWindow) return TranslateMarkedText(text);
  const std::wstring language = GetCurrentLanguage();
  const std::wstring_view key = StripMarker(text);
  const int id = Manager() ? Manager()->GetTextId(language, key) : kNoTextId;
  if (id < 0) return HostTranslateOrExec(text, language);
  std::wstring result = Manager()->GetLanguageText(WideToAnsi(language), id);
  if (IsMissingText(result, language)) result = key;
  return result;
}

std::wstring FrameTranslateProperty(TComponent& component, std::wstring_view text, std::wstring_view property_key) {
  if (!Frame().FormDllMainWindow) return TranslatePropertyText(component, text, property_key);
  if (!Manager()) return std::wstring(text);
  return TranslatePropertyFrom({.IdOfKey = LookupTextId, .TextOfId = LookupTextById}, component, text, property_key);
}

int LookupTextId(std::wstring_view language, std::wstring_view key) {
  const int id = Manager()->GetTextId(language, key);
  if (id != kNoTextId || !Frame().FindTextIndex) return id;
  const int index = CallHost(Frame().FindTextIndex, std::wstring(language).c_str(), std::wstring(key).c_str());
  if (index > INT_MAX - kFirstHostTextId) return kNoTextId;
  return index >= 0 ? index + kFirstHostTextId : index;
}

std::wstring LookupTextById(std::wstring_view language, int id) {
  if (id < kFirstHostTextId || !Frame().GetTextByIndex) return Manager()->GetLanguageText(WideToAnsi(language), id);
  const UniqueWideBuf buffer = WideBufAlloc(kHostTextCapacity);
  if (!CallHost(Frame().GetTextByIndex, std::wstring(language).c_str(), id - kFirstHostTextId, buffer.Get())) return {};
  return std::wstring(TextWithin(buffer.Get(), kHostTextCapacity));
}

std::wstring HostTranslateOrExec(std::wstring_view text, std::wstring_view language) {
  if (auto translation = FormDllMainWindow().CallHostTranslate(text, language)) return *std::move(translation);
  // The host is not told the capacity, and may answer with the text itself.
  const int capacity = kHostTextCapacity + static_cast<int>(text.size());
  const UniqueWideBuf buffer = WideBufAlloc(capacity);
  const int length = CallHost(ExecTranslateW, std::wstring(text).c_str(), buffer.Get());
  return std::wstring(buffer.Get(), std::clamp(length, 0, capacity));
}

}  // namespace bv
