/*
 * Tests the translation of single texts, whole forms and the application's title. A text that
 * begins with the mark "!!" is a German key; it is looked up in the current language or the one
 * passed, then in English, and at last shown without its mark. Translating a component also leaves
 * records in it that remember the text's id, so a later pass can change the language again. The
 * language, the hooks and the application are shared by the tests, so each test that changes them
 * has to restore them.
 */
#include "Libraries.h"
#include "platform/core/Numbers.h"
#include "platform/core/Property.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/windowing/Application.h"
#include "tests/support/Windows.h"
#include "ui/forms/_4forms.h"

namespace bv::test {
namespace {

// Publishes properties of each sort under names that are translated, and one under a name that is not.
struct Texts : TComponent {
  const Property* FindProperty(std::string_view name) const override {
    // The order of this table does not matter: the hook test sees Caption before Prompt.
    // "DialogText" publishes a number under a translated name, which translation has to pass over.
    static constexpr Property kPublished[] = {
        Publish<&Texts::Prompt>("Prompt"), Publish<&Texts::Filter>("Filter"),  Publish<&Texts::Caption>("Caption"),
        Publish<&Texts::Hint>("Hint"),     Publish<&Texts::Tag>("DialogText"), Publish<&Texts::Other>("Other"),
    };
    return LookUpProperty(kPublished, name, nullptr);
  }

  std::wstring Caption;
  std::wstring Hint;
  std::wstring Prompt;
  std::wstring Other;
  std::string Filter;
};

void TranslateInto(std::wstring_view language, TComponent& component) {
  // The language must be set first, because TranslateForm takes the current one.
  SetCurrentLanguage(language);
  TranslateForm(component);
}

std::wstring WindowText(TControl& control) {
  // Room for 99 characters and the terminator; a longer text would be cut.
  wchar_t text[100];
  return {text, static_cast<std::size_t>(GetWindowTextW(control.Handle(), text, std::size(text)))};
}

}  // namespace

TEST_CASE("without a manager, or after it is gone, texts only lose their marks") {
  // The manager is a temporary and gone at the end of this statement. Its destructor also sets the
  // language back to DE.
  CHECK(InstalledLibraries().PluginCount() > 0);
  CHECK(GetCurrentLanguage() == L"DE");
  CHECK(TranslateText(L"!!Hilfe", L"EN") == L"Hilfe");
  CHECK(TranslateText(L"!!") == L"");
  // For a single text the mark counts at the start and nowhere else, whereas the form below loses
  // one in the middle of its caption too.
  CHECK(TranslateText(L"!Hilfe!!") == L"!Hilfe!!");

  Texts texts;
  texts.Caption = L"Mitten !!drin";
  TranslateForm(texts);
  CHECK(texts.Caption == L"Mitten drin");
}

TEST_CASE("a form that outlives the engine can still ask for texts") {
  EndTranslation();
  // The other tests need the module running, so it is started again even if a check throws.
  const ScopeExit restart(StartTranslation);
  SetCurrentLanguage(L"EN");
  CHECK(GetCurrentLanguage() == L"");
  CHECK(TranslateText(L"!!Hilfe", L"EN") == L"Hilfe");
}

TEST_CASE("a text comes in the language asked for, else in English, else as its key") {
  const InstalledLibraries libraries;
  SetCurrentLanguage(L"FR");
  CHECK(TranslateText(L"!!Öffnen") == L"Ouvrir");
  CHECK(TranslateText(L"!!Öffnen", L"EN") == L"Open");
  // The e is written as \x65 because a plain e is a hex digit and would be read as part of the
  // escape before it.
  CHECK(TranslateAnsiText("!!Schlie\xDF\x65n") == L"Fermer");
  CHECK(TranslateText(L"Öffnen") == L"Öffnen");
  CHECK(TranslateText(L"!!Hilfe") == L"Help");
  CHECK(TranslateText(L"!!Hilfe", L"XX") == L"Help");
  // German has this text but French and English do not, so the key is shown. The closing marks
  // belong to the key and stay.
  CHECK(TranslateText(L"!!Nur deutsch!!") == L"Nur deutsch!!");
  CHECK(TranslateText(L"!!Nur deutsch!!", L"XX") == L"Nur deutsch!!");
  CHECK(TranslateText(L"!!Unbekannt") == L"Unbekannt");

  constexpr std::wstring_view kSpecialKey = L"!!\"Zwei\"; Zeilen\r\nin C:\\";
  CHECK(TranslateText(kSpecialKey, L"EN") == L"\"Two\"; lines\r\nin C:\\");
  // Greek and Chinese in one text show that the libraries are not bound to a single 8-bit code
  // page.
  CHECK(TranslateText(kSpecialKey) == L"Ελληνικά 中文");
}

TEST_CASE("a language code in any case finds its library, and a missing text never shows the mark") {
  const InstalledLibraries libraries;
  for (const std::wstring_view language : {L"FR", L"fr", L"Fr"}) {
    CAPTURE(language);
    SetCurrentLanguage(language);
    CHECK(TranslateText(L"!!Öffnen") == L"Ouvrir");
    CHECK(TranslateText(L"!!Hilfe") == L"Help");
    CHECK(TranslateText(L"!!Nur deutsch!!") == L"Nur deutsch!!");

    Texts texts;
    texts.Caption = L"!!Hilfe";
    texts.Hint = L"!!Nur deutsch!!";
    TranslateForm(texts);
    CHECK(texts.Caption == L"Help");
    CHECK(texts.Hint == L"Nur deutsch!!");
    // The first pass took off the leading mark and left the closing one. The second removes that
    // as well, so the hint ends up shorter, while the translated caption stays as it is.
    TranslateForm(texts);
    CHECK(texts.Caption == L"Help");
    CHECK(texts.Hint == L"Nur deutsch");
  }
  SetCurrentLanguage(L"xx");
  CHECK(TranslateText(L"!!Hilfe") == L"Help");
  CHECK(TranslateText(L"!!Nur deutsch!!") == L"Nur deutsch!!");
}

TEST_CASE("the language of one call is put back when the hook throws") {
  // The hook throws the language it sees as its message: EN proves that the language was switched
  // for the call, and DE afterwards that it was put back.
  const ScopedValue hook(TranslateTextProc,
                         [](std::wstring_view) -> std::wstring { throw Exception(GetCurrentLanguage()); });
  CHECK(Thrown([] { TranslateText(L"!!Hilfe", L"EN"); }) == L"EN");
  CHECK(GetCurrentLanguage() == L"DE");
}

TEST_CASE("a form is translated again and again through the libraries and a customer file") {
  // The customer file names one text, so in French "Schließen" gives "Quitter" instead of the
  // library's "Fermer" and the other texts are unaffected.
  const ProgramFile file(L"TRANSLATIONS_CUSTOM\\Samplelang_fr.cut", "#Version 2.5.0.1\r\nSchlie\xDF\x65n\tQuitter\r\n");
  const InstalledLibraries libraries;

  const auto form = CreateScoped<TForm>();
  auto& panel = CreateChild<TPanel>(*form, *form);
  auto& button = CreateChild<TButton>(panel, panel);
  auto& label = CreateChild<TLabel>(*form, *form);
  form->SetCaption(L"!!Öffnen");
  button.SetCaption(L"!!Schließen");
  button.Hint = L"!!Hilfe";
  label.SetCaption(L"!!Unbekannt");
  ShowAndWait(*form);
  const auto shown = [&] {
    return TWideStringList{WindowText(*form), WindowText(button), button.Hint, WindowText(label)};
  };

  TranslateInto(L"EN", *form);
  CHECK(shown() == TWideStringList{L"Open", L"Close", L"Help", L"Unbekannt"});
  // The controls now show English words, which are no keys. The change to French works through the
  // records left by the first pass.
  TranslateInto(L"FR", *form);
  CHECK(shown() == TWideStringList{L"Ouvrir", L"Quitter", L"Help", L"Unbekannt"});
  TranslateInto(L"DE", *form);
  CHECK(shown() == TWideStringList{L"Öffnen", L"Schließen", L"Hilfe", L"Unbekannt"});

  // An unknown text has no id to remember, so the label owns no record. The button has two, for
  // its caption and its hint.
  CHECK(label.ComponentCount() == 0);
  REQUIRE(button.ComponentCount() == 2);
  const TUebersetzungsobject& record = *button.FirstOwned<TUebersetzungsobject>();
  CHECK(record.PropertyKey == L"Caption");
  CHECK(record.TextId == kClose);
  CHECK(record.UntranslatedText == L"!!Schließen");
}

TEST_CASE("a remembered id wins while the language has a text for it") {
  InstalledLibraries libraries;
  Texts texts;
  texts.Caption = L"!!Öffnen";
  texts.Hint = L"!!Nur deutsch!!";
  TranslateInto(L"EN", texts);
  CHECK(texts.Hint == L"Nur deutsch!!");
  TranslateInto(L"FR", texts);
  CHECK(texts.Hint == L"Nur deutsch");

  // Both properties get the same new key, but their records differ. The caption's id is kOpen,
  // which has a French text and wins, giving "Ouvrir". The hint's id is kGermanOnly, which has
  // none, so the new key counts and gives "Fermer".
  texts.Caption = texts.Hint = L"!!Schließen";
  TranslateInto(L"FR", texts);
  CHECK(texts.Caption == L"Ouvrir");
  CHECK(texts.Hint == L"Fermer");
  TranslateInto(L"EN", texts);
  CHECK(texts.Hint == L"Close");

  // With no libraries left the remembered id finds nothing, and the key comes back without its
  // mark.
  libraries.ClearPlugins();
  TranslateInto(L"EN", texts);
  CHECK_MESSAGE(texts.Caption == L"Öffnen", "never the mark of a missing text");
}

TEST_CASE("the hook gets the listed text properties that are not empty, in their order") {
  const ScopedValue hook(TranslatePropertyProc,
                         [](TComponent& component, std::wstring_view text, std::wstring_view key) {
                           return Concat({IntToStr(++component.Tag), L" ", key, L" ", text});
                         });
  Texts texts;
  texts.Caption = texts.Prompt = texts.Other = L"Ω";
  texts.Filter = "\xE4";
  TranslateComponent(texts);
  CHECK(texts.Caption == L"1 Caption Ω");
  CHECK(texts.Filter == "2 Filter \xE4");
  CHECK(texts.Prompt == L"3 Prompt Ω");
  CHECK(texts.Hint == L"");
  CHECK(texts.Other == L"Ω");
  // A null component must be accepted; the call only has to return.
  TranslateStringProperty(nullptr, "Caption");
}

TEST_CASE("the application's title is translated") {
  const InstalledLibraries libraries;
  // The application outlives this test. A record left behind would let its remembered id win over
  // a title set later.
  const ScopeExit restore([title = Application().Title()] {
    Application().SetTitle(title);
    Application().ForEachOwned<TUebersetzungsobject>([](TComponent& record) { record.Free(); });
  });
  Application().SetTitle(L"!!Öffnen");
  SetCurrentLanguage(L"FR");
  TranslateComponent(Application());
  CHECK(Application().Title() == L"Ouvrir");
  REQUIRE(Application().FirstOwned<TUebersetzungsobject>());
  CHECK(Application().FirstOwned<TUebersetzungsobject>()->PropertyKey == L"Title");
}

TEST_CASE("controls on a form get the user-interface font, unless theirs is a symbol font") {
  const auto form = CreateScoped<TForm>();
  auto& plain = CreateChild<TLabel>(*form, *form);
  auto& symbols = CreateChild<TLabel>(*form, *form);
  form->Font().SetName(L"Courier New");
  // A symbol font draws signs in place of letters, so another font would turn them into ordinary
  // characters.
  symbols.Font().SetName(L"Marlett");
  symbols.Font().SetCharset(SYMBOL_CHARSET);
  TranslateForm(*form);
  CHECK(form->Font().Name() == L"Courier New");
  CHECK(plain.Font().Name() == GetUIFontName());
  CHECK(symbols.Font().Name() == L"Marlett");
}

}  // namespace bv::test
