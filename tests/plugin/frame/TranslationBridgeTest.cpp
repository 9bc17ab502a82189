/*
 * Checks how the frame translates texts and the properties of forms. It puts its own functions
 * into TranslateTextProc and TranslatePropertyProc, and these ask the libraries first and then the
 * host. A leading !! marks a text for translation; one without it is returned as it is. Forms
 * remember the id of their text, so they can follow later changes of language.
 */
#include <algorithm>

#include "foundation/BVException.h"
#include "tests/plugin/frame/Fixtures.h"
#include "ui/translation/BVL_PluginMan.h"

namespace bv::test {
namespace {

// The main window owns the form, so the reference stays valid after this function returns.
TestForm& FormCaptioned(std::wstring_view caption) {
  auto& form = Create<TestForm>(FormDllMainWindow());
  form.SetCaption(caption);
  return form;
}

}  // namespace

TEST_CASE("the frame's hooks only remove marks before InitW, and go with the frame") {
  {
    // The inner block ends the frame's life, so that the checks after it see the default functions
    // restored.
    const LoadedFrame frame;
    InstallTranslationHooks();
    CHECK((TranslateTextProc != &TranslateMarkedText));
    CHECK(TranslateText(L"!!Stückliste", L"EN") == L"Stückliste");
    TComponent component;
    CHECK(TranslatePropertyProc(component, L"!!Öffnen", L"Caption") == L"Öffnen");
  }
  CHECK((TranslateTextProc == &TranslateMarkedText));
  CHECK((TranslatePropertyProc == &TranslatePropertyText));
}

TEST_CASE_FIXTURE(StartedFrame, "a text comes from the libraries, else HostTranslate, else ExecTranslateW") {
  CHECK(TranslateText(L"Öffnen", L"EN") == L"Öffnen");
  CHECK(TranslateText(L"!!Öffnen", L"EN") == L"Open");
  // A text that no source knows comes back in its original language, but without the mark.
  CHECK(TranslateText(L"!!Nur deutsch", L"EN") == L"Nur deutsch");
  CHECK(TranslateText(L"!!Stückliste", L"EN") == L"Parts list");

  Host->ExportRecord.Set(host::kHostTranslate, [](const wchar_t*, const wchar_t*, wchar_t* buffer, int size)
                                                   WINAPI { std::fill_n(buffer, size, L'x'); });
  // The host has filled the whole buffer and left no NUL, so the text must end with the buffer, at
  // 40000 characters.
  CHECK(TranslateText(L"!!Stückliste").size() == 40000);

  Host->ExportRecord.Set(host::kHostTranslate, nullptr);
  Host.SetLanguage(L"EN");
  CHECK(TranslateText(L"!!Stückliste") == L"Parts list");

  // The host's return value is taken as the length of the text: 4 cuts it to !!St, a negative one
  // gives an empty text, and a huge one must not read far beyond the buffer.
  const auto with_length = [&](int length) {
    Host->OnExecTranslate = [length](const wchar_t* text, wchar_t* buffer) {
      lstrcpyW(buffer, text);
      return length;
    };
    return TranslateText(L"!!Stückliste");
  };
  CHECK(with_length(4) == L"!!St");
  CHECK(with_length(-1).empty());
  CHECK(with_length(0x7FFFFFFF).size() < 100000);

  Host->OnExecTranslate = [](const wchar_t*, wchar_t*) -> int { host::Raise(L"no dictionary"); };
  CHECK(Thrown<BVException>([] { TranslateText(L"!!Stückliste"); }) == L"no dictionary");
}

TEST_CASE_FIXTURE(StartedFrame, "properties follow each change of language by their ids") {
  const TestForm& library = FormCaptioned(L"!!Öffnen");
  const TestForm& dictionary = FormCaptioned(L"!!Stückliste");
  const TestForm& unknown = FormCaptioned(L"!!Unbekannt");
  ChangeLanguage(L"EN");
  CHECK(library.Caption() == L"Open");
  CHECK(dictionary.Caption() == L"Parts list");
  CHECK(dictionary.FirstOwned<TUebersetzungsobject>()->TextId == 20000);
  CHECK(unknown.Caption() == L"Unbekannt");

  // The way back works only through the ids, since Open is no longer a marked German text.
  ChangeLanguage(L"DE");
  CHECK(library.Caption() == L"Öffnen");
  CHECK(dictionary.Caption() == L"Stückliste");
  ChangeLanguage(L"FR");
  // The caption becomes empty; neither the German nor the English text is kept.
  CHECK(dictionary.Caption().empty());

  // Without the manager a new form is not translated at all, and even the mark stays in its
  // caption.
  FormDllMainWindow().BVLPluginManager->Free();
  const TestForm& late = FormCaptioned(L"!!Öffnen");
  ChangeLanguage(L"EN");
  CHECK(late.Caption() == L"!!Öffnen");
}

TEST_CASE_FIXTURE(LoadedFrame, "the dictionary is taken only as a pair, and kept until another is offered") {
  // Calls InitW again on the same frame with a record that claims the given size. Fields beyond
  // that size do not count as offered.
  const auto caption_after_init = [&](int record_size) {
    Host->PluginRecord.SetSize(record_size);
    InitW();
    TestForm& form = FormCaptioned(L"!!Stückliste");
    TranslateForm(form);
    return form.Caption();
  };
  Host.SetLanguage(L"EN");
  CHECK(caption_after_init(0x0FC) == L"Stückliste");
  CHECK(caption_after_init(0x0FD) == L"Parts list");
  Host->PluginRecord.Set(host::kFindTextIndex, nullptr);
  // The short record offers no dictionary, so the one taken before stays in use although the
  // host's record has lost half of the pair.
  CHECK(caption_after_init(0x0FC) == L"Parts list");
  // Now the pair is offered with one half null. It replaces the old dictionary and leaves none.
  CHECK(caption_after_init(0x100) == L"Stückliste");
}

}  // namespace bv::test
