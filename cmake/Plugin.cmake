# add_plugin(NAME FOLDER dir SOURCES file... [WHOLE_FRAMEWORK])
#
# Builds dir/NAME.dll, a plug-in whose sources define its main module (see plugin/PluginMain.h). It carries what it uses
# of the layers or, with WHOLE_FRAMEWORK, all of them. The library is stripped; NAME.map in the current build folder
# tells what lies at an address.
function(add_plugin name)
  cmake_parse_arguments(arg "WHOLE_FRAMEWORK" "FOLDER" "SOURCES" ${ARGN})
  set(library "${PROJECT_SOURCE_DIR}/plugin/library")
  set(version "${CMAKE_CURRENT_BINARY_DIR}/${name}Version.rc")
  string(REPLACE "." "," version_numbers ${PROJECT_VERSION})
  configure_file("${library}/Version.rc.in" "${version}" @ONLY)

  add_library(${name} MODULE ${arg_SOURCES} "${library}/Exports.def" "${version}")
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${arg_FOLDER}")
  target_link_libraries(${name} PRIVATE plugin_entry)
  target_link_options(${name} PRIVATE -s "LINKER:-Map=${CMAKE_CURRENT_BINARY_DIR}/${name}.map")
  if(arg_WHOLE_FRAMEWORK)
    foreach(layer plugin config ui foundation platform)
      target_link_options(${name} PRIVATE "LINKER:--whole-archive,$<TARGET_FILE:${layer}>,--no-whole-archive")
    endforeach()
  endif()
endfunction()
