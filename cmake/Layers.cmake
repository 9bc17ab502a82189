# A layer is a top-level folder built as one static library. It can include only its own headers and those of the
# layers it is built on, so a dependency in the wrong direction does not compile.

# Lets `target` and its users include the files below `folder` as "<name of the folder>/...", and nothing beside it.
function(expose_folder target folder)
  get_filename_component(name "${folder}" NAME)
  set(view "${PROJECT_BINARY_DIR}/include/${name}")
  file(MAKE_DIRECTORY "${view}")
  file(CREATE_LINK "${folder}" "${view}/${name}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${view}")
endfunction()

# add_layer(NAME [ON layer] [USES library...] [EXCLUDE regex]): all sources below the current folder.
function(add_layer name)
  cmake_parse_arguments(arg "" "ON;EXCLUDE" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
  add_library(${name} STATIC ${sources})
  expose_folder(${name} "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${arg_ON} ${arg_USES})
endfunction()

# add_layer_resources(LAYER SCRIPT [DEPENDS file...]): a resource script that every module built on the layer carries.
function(add_layer_resources layer script)
  cmake_parse_arguments(arg "" "" "DEPENDS" ${ARGN})
  get_filename_component(name "${script}" NAME_WE)
  add_library(${layer}_${name} OBJECT "${script}")
  set_source_files_properties("${script}" PROPERTIES OBJECT_DEPENDS "${arg_DEPENDS}")
  target_link_libraries(${layer} INTERFACE "$<TARGET_OBJECTS:${layer}_${name}>")
  add_dependencies(${layer} ${layer}_${name})
endfunction()
