# strand_module(NAME <target> DIR <folder under the source root>
#               [DEPS <module targets>...] [LIBS <other libraries>...]
#               [PCH <headers>...] [PCH_FROM <target>])
#
# One static library from the .cpp files below DIR. Its include path holds only DIR itself and,
# through DEPS, the folders of the modules it builds on: sources include by path from the source
# root ("engine/core/log.h"), and an include of a module that is not a dependency does not
# compile. DEPS and LIBS are public, so dependents see them too. PCH gives the module a
# precompiled header of its own; PCH_FROM takes the one of another target instead, which only
# works between targets built with the same flags and definitions.
function(strand_module)
  cmake_parse_arguments(MODULE "" "NAME;DIR;PCH_FROM" "DEPS;LIBS;PCH" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${MODULE_DIR}/*.cpp)
  add_library(${MODULE_NAME} STATIC ${sources})

  # An include root with one entry: a link at DIR's own path to the source folder.
  set(root ${CMAKE_BINARY_DIR}/module_includes/${MODULE_NAME})
  get_filename_component(parent ${root}/${MODULE_DIR} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${MODULE_DIR} ${root}/${MODULE_DIR} SYMBOLIC)
  target_include_directories(${MODULE_NAME} PUBLIC ${root})

  target_link_libraries(${MODULE_NAME} PUBLIC ${MODULE_DEPS} ${MODULE_LIBS})
  if(MODULE_PCH)
    target_precompile_headers(${MODULE_NAME} PRIVATE ${MODULE_PCH})
  elseif(MODULE_PCH_FROM)
    target_precompile_headers(${MODULE_NAME} REUSE_FROM ${MODULE_PCH_FROM})
  endif()
endfunction()
