#include "tests/support/Grids.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv::test {

TEST_CASE("each header section is translated under its own key, empty and hidden ones too, and no row is") {
  const ScopedValue hook(TranslatePropertyProc,
                         [](TComponent& component, std::wstring_view text, std::wstring_view key) {
                           return Concat({IntToStr(++component.Tag), L" ", key, L" ", text});
                         });
  const auto form = CreateScoped<TForm>();
  for (TTree* tree : {&CreateChild<TTree>(*form, *form), static_cast<TTree*>(&Create<TTreeStringGrid>(*form))}) {
    THeader& header = tree->Header();
    header.SetSectionCount(2);
    header.Section(0).SetText(L"Ω");
    header.Section(1).SetVisible(false);
    tree->SetFocusedItem(&tree->Items().Add(nullptr, {L"!!Welle"}));
    TranslateComponentTree(*tree);
    CHECK(header.Section(0).Text() == L"1 HeaderSections0 Ω");
    CHECK(header.Section(1).Text() == L"2 HeaderSections1 ");
    CHECK(tree->View().Text() == L"!!Welle");
  }
}

}  // namespace bv::test
