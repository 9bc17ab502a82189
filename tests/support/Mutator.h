// Feeds a reader damaged variants of a valid sample.
#pragma once

#include <functional>
#include <string_view>

namespace bv::test {

// Calls `read` with the sample, which it must take, and then with variants of it that are the same in every run. For
// these a result or a std::exception is fine; a crash or a hang fails the test program. There are 200 variants, or as
// many as the environment variable MUTATIONS says. Test cases that do this have "damaged" in their names.
void FeedDamaged(std::string_view sample, const std::function<void(std::string_view)>& read);
void FeedDamaged(std::wstring_view sample, const std::function<void(std::wstring_view)>& read);

}  // namespace bv::test
