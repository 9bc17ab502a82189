// The library's pictures by name ("imgSave"). Names ignore case; assets/pictures.txt lists them.
//
// A customer replaces single pictures through a resource library beside the host program: for Host.exe it is
// Hosttheme.dll, with PNG files as RT_RCDATA resources named like the pictures.
#pragma once

#include <string_view>

namespace bv {

class TPicture;

// Puts a copy of the named picture into `picture`; of "ImgError" when there is none of that name.
void GetNamedPicture(std::string_view name, TPicture& picture);

bool HasNamedPicture(std::string_view name);

// Fills the store, which is otherwise done at the first request.
void EnsurePicturesLoaded();

void StartImageModule();
void EndImageModule();

}  // namespace bv
