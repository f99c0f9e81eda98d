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
  # A static library needs its dependencies only at the final link, so its sources compile
  # without waiting for the modules below to be archived: on a two-core build no core sits
  # idle at the end of each module.
  set_target_properties(${MODULE_NAME} PROPERTIES OPTIMIZE_DEPENDENCIES ON)

  strand_include_root(${MODULE_NAME} PUBLIC ${MODULE_DIR})
  target_link_libraries(${MODULE_NAME} PUBLIC ${MODULE_DEPS} ${MODULE_LIBS})
  if(MODULE_PCH)
    target_precompile_headers(${MODULE_NAME} PRIVATE ${MODULE_PCH})
  elseif(MODULE_PCH_FROM)
    target_precompile_headers(${MODULE_NAME} REUSE_FROM ${MODULE_PCH_FROM})
  endif()
endfunction()

# strand_include_root(<target> <PUBLIC|PRIVATE|INTERFACE> <folder under the source root>)
#
# Lets the target include the folder's headers by their path from the source root, and nothing
# else there: its include root holds one entry, a link at the folder's own path to it.
function(strand_include_root target scope dir)
  set(root ${CMAKE_BINARY_DIR}/module_includes/${target})
  get_filename_component(parent ${root}/${dir} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()
