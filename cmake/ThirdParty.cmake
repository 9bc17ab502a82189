# The C libraries that scripts/prepare-tools has built, and doctest.

function(import_library name)
  add_library(third_party::${name} STATIC IMPORTED)
  set_target_properties(third_party::${name} PROPERTIES
    IMPORTED_LOCATION "${TOOLS_DIR}/libraries/lib/lib${name}.a"
    INTERFACE_INCLUDE_DIRECTORIES "${TOOLS_DIR}/libraries/include"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

import_library(png z)
import_library(jpeg)
import_library(minizip z)
import_library(blowfish)
import_library(expatw)
target_compile_definitions(third_party::expatw INTERFACE XML_STATIC XML_UNICODE XML_UNICODE_WCHAR_T)

# doctest lies among the build machine's own headers, which the cross compiler must not see.
configure_file(/usr/include/doctest/doctest.h "${PROJECT_BINARY_DIR}/doctest/doctest.h" COPYONLY)
add_library(third_party::doctest INTERFACE IMPORTED)
target_include_directories(third_party::doctest INTERFACE "${PROJECT_BINARY_DIR}/doctest")
target_compile_definitions(third_party::doctest INTERFACE DOCTEST_CONFIG_NO_MULTITHREADING
  DOCTEST_CONFIG_SUPER_FAST_ASSERTS DOCTEST_CONFIG_USE_STD_HEADERS)
