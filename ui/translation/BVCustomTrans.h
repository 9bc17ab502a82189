// A customer's replacements for single texts of one language library.
//
// They come from a text file with lines "German key<TAB>replacement"; other lines are ignored. A line that begins with
// "#" is a comment, and "#Version X" ties the file to the library whose file version is X. The replacement "<empty>"
// shows as one blank.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/_4Arrays.h"

namespace bv {

class TBVCustomTrans {
 public:
  // TRANSLATIONS_CUSTOM\<name of the library>.cut in the host program's folder.
  static std::wstring GetCutFileName(std::wstring_view library_file_name);

  // Replaces the overrides by those of the library's file; without that file nothing changes. Errors of reading pass
  // on.
  void LoadCustomTrans(std::wstring_view library_file_name);
  // CutVersion stays.
  void ClearOverrides();

  // Gives the override of `key`, if there is one, its text id. Only overrides with an id are ever found.
  void AttachTextId(std::wstring_view key, int id);
  std::optional<std::wstring> LookupCustomText(int id) const;

  // What the last version line said.
  std::wstring CutVersion;

 private:
  void ReadLine(std::wstring_view line);

  TMapStrToStr Overrides;
  // Entry i is the text id of override i.
  TIntList OverrideIds;
};

}  // namespace bv
