// The functions of the host that user rights refer to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/StringList.h"

namespace bv {

struct TKivFunction {
  // Its path in the host's menu.
  std::wstring Name;
  // Not translated.
  std::wstring Caption;
  bool Flag = false;
  // The modules of the host that offer it.
  TStringList Applications;
  int Value1 = 0;
  int Value2 = 0;
  int Value3 = 0;
};

// Starting registers the host's main menus.
void StartUserAdministration();
void EndUserAdministration();

// In the order of their registration.
const std::vector<TKivFunction>& KivFunctions();

// Adds a function under its present path. Of one that is there already, only the caption changes.
void RegisterKivFunction(std::wstring_view name, std::wstring_view caption, const TStringList& applications, int value1,
                         int value2, int value3, bool flag, int reserved);

// The present path for one of the old German menus, compared exactly; any other path as it is.
std::wstring MapOldMenuPath(std::wstring_view path);

}  // namespace bv
