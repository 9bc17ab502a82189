# add_language_library(TARGET TABLE file LANGUAGE code PREFIX text FOLDER dir [FULL_NAME text] [ID n] [VERSION text])
#
# Builds dir/<text>lang_<code>.DLL, a language library with one column of a table of texts. VERSION is the project's
# unless given; libraries of different versions are not used together.
#
# The table is UTF-8 text with tabs between its columns. Empty lines and lines that begin with "#" are skipped. The first
# line names the language of each column, and that of the first column is DE. Every further line is one text: the
# German key without "!!", then its translations. An empty cell is a missing text; \r, \n, \t and \\ are escapes.
function(add_language_library target)
  cmake_parse_arguments(arg "" "TABLE;LANGUAGE;PREFIX;FOLDER;FULL_NAME;ID;VERSION" "" ${ARGN})
  if(NOT DEFINED arg_FULL_NAME)
    set(arg_FULL_NAME ${arg_LANGUAGE})
  endif()
  if(NOT DEFINED arg_ID)
    set(arg_ID 0)
  endif()
  if(NOT DEFINED arg_VERSION)
    set(arg_VERSION ${PROJECT_VERSION})
  endif()
  string(REPLACE "." "," version_numbers ${arg_VERSION})
  string(TOLOWER ${arg_LANGUAGE} name_part)
  get_filename_component(table "${arg_TABLE}" ABSOLUTE)
  set(templates "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/language_library")
  set(generated "${CMAKE_CURRENT_BINARY_DIR}/${target}")

  configure_file("${templates}/Exports.cpp.in" "${generated}/Exports.cpp" @ONLY)
  configure_file("${templates}/Resources.rc.in" "${generated}/Resources.rc" @ONLY)
  # Not ".h", of which the resource compiler would read only the directives.
  add_custom_command(OUTPUT "${generated}/Texts.inc"
    COMMAND awk -v language=${arg_LANGUAGE} -v "output=${generated}/Texts.inc" -f "${templates}/texts.awk" "${table}"
    DEPENDS "${table}" "${templates}/texts.awk" VERBATIM)
  set_source_files_properties("${generated}/Exports.cpp" "${generated}/Resources.rc" PROPERTIES
    OBJECT_DEPENDS "${generated}/Texts.inc")

  add_library(${target} MODULE "${generated}/Exports.cpp" "${generated}/Resources.rc")
  target_link_options(${target} PRIVATE -s LINKER:--kill-at)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME "${arg_PREFIX}lang_${name_part}" SUFFIX .DLL LIBRARY_OUTPUT_DIRECTORY "${arg_FOLDER}")
endfunction()
