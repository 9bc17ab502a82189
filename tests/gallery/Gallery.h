// The gallery: a picture of every form and control, to be looked at. Each scene is a doctest case.
#pragma once

#include <string_view>

#include "tests/support/Test.h"
#include "tests/support/Windows.h"

namespace bv::gallery {

// Saves "<name>-<dots per inch>.png" in the current folder.
void Save(const TBitmap& picture, std::wstring_view name);

// Shows the form, if it is not shown yet, and saves it with its frame.
void Save(TForm& form, std::wstring_view name);

// A form of the given client size that `build` fills as a layout would: in pixels for 96 dots per inch.
ScopedComponent<TForm> SceneForm(std::wstring_view caption, SIZE client_size, const std::function<void(TForm&)>& build);

}  // namespace bv::gallery
