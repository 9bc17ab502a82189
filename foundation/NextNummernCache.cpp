#include "foundation/NextNummernCache.h"

#include "platform/core/Module.h"

namespace bv {
namespace {

constinit Global<TNextNummernCache> shared_cache;

}  // namespace

void StartNextNummernCache() { shared_cache.Create(); }

void EndNextNummernCache() { shared_cache.Destroy(); }

TNextNummernCache& NextNummernCache() { return *shared_cache; }

}  // namespace bv
