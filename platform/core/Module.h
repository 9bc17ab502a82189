// The start and end of modules. Nothing runs in static constructors or destructors: each layer lists its modules, and
// whoever links the layer (the library entry, a program's main) starts and ends them.
#pragma once

#include <cassert>
#include <memory>
#include <span>
#include <utility>

namespace bv {

// Either step may be null.
struct Module {
  void (*Start)() = nullptr;
  void (*End)() = nullptr;
};

struct Layer {
  const Layer* Below;
  std::span<const Module> Modules;
};

// Starts the modules of `layer`, after those of the layers below it. When one throws, the modules started so far are
// ended again and the exception passes on.
void StartModules(const Layer& layer);

// Ends the started modules in reverse order. An exception of one does not keep the others from ending.
void EndModules(const Layer& layer) noexcept;

// A module-level object that lives from Create to Destroy. A process that exits without unloading the library never
// destroys it: by then its threads are gone and other libraries may be.
template <class T>
class Global {
 public:
  template <class... Args>
  T& Create(Args&&... args) {
    Destroy();
    object_ = std::make_unique<T>(std::forward<Args>(args)...).release();
    return *object_;
  }
  T& GetOrCreate() { return object_ ? *object_ : Create(); }
  void Destroy() { std::unique_ptr<T> doomed(std::exchange(object_, nullptr)); }

  explicit operator bool() const { return object_ != nullptr; }
  T* Get() const { return object_; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    assert(object_ && "module not started");
    return *object_;
  }

 private:
  T* object_ = nullptr;
};

}  // namespace bv
