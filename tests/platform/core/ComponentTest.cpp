#include "platform/core/Component.h"

#include "platform/core/Exception.h"
#include "platform/core/Property.h"
#include "tests/support/Test.h"

namespace bv {
namespace {

// Writes the steps of its life into a log.
class TProbe : public TComponent {
 public:
  TProbe(std::string& log, char id, std::function<void()> starting = {})
      : log_(log), id_(id), starting_(std::move(starting)) {}
  ~TProbe() override { log_ += {'~', id_}; }

  std::function<void()> Ending;

 protected:
  void AfterConstruction() override {
    log_ += {'+', id_};
    Fire(starting_);
  }
  void BeforeDestruction() override {
    log_ += {'-', id_};
    Fire(Ending);
  }

 private:
  std::string& log_;
  char id_;
  std::function<void()> starting_;
};

void Fail() { throw Exception(L"failed"); }

TEST_CASE("an owner frees its components, newest first, while it is still whole") {
  std::string log;
  auto root = CreateScoped<TProbe>(nullptr, log, 'r');
  const Watch<TProbe> first = &Create<TProbe>(*root, log, 'a');
  const auto second = CreateScoped<TProbe>(root.Get(), log, 'b');
  CHECK(first->ClassName() == "TProbe");
  root.Reset();
  CHECK(log == "+r+a+b-r-b~b-a~a~r");
  CHECK_FALSE(first);
  CHECK_FALSE(second);
}

TEST_CASE("a failing step leaves no component behind") {
  std::string log;
  auto root = CreateScoped<TProbe>(nullptr, log, 'r');
  CHECK_THROWS_AS(Create<TProbe>(*root, log, 'a', Fail), Exception);
  CHECK(root->ComponentCount() == 0);

  Create<TProbe>(*root, log, 'b');
  Create<TProbe>(*root, log, 'c').Ending = Fail;
  log.clear();
  CHECK_THROWS_AS(root->Free(), Exception);
  CHECK(log == "-r-c~c-b~b~r");
}

TEST_CASE("a component may free its owner while it is being freed") {
  std::string log;
  const auto root = CreateScoped<TProbe>(nullptr, log, 'r');
  auto& child = Create<TProbe>(*root, log, 'a');
  child.Ending = [&] { root->Free(); };
  child.Free();
  CHECK(log == "+r+a-a-r~r~a");
}

TEST_CASE("names are unique within an owner, and published") {
  TComponent owner;
  Create<TComponent>(owner).SetName("btnOk");
  auto& other = Create<TComponent>(owner);
  CHECK_THROWS_AS(other.SetName("BTNOK"), EComponentError);
  other.FindProperty("name")->Set(other, std::string("btnEnde"));
  other.FindProperty("Tag")->Set(other, 7);
  CHECK(owner.FindComponent("btnende")->Tag == 7);
  CHECK(other.FindProperty("Caption") == nullptr);
}

}  // namespace
}  // namespace bv
