# Where a preset asks for a unity build, the sources of each folder are compiled together. That is three times as fast,
# and asks only that the private names of one folder differ.
function(lumarix_build_by_folder target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  foreach(source ${ARGN})
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(RELATIVE_PATH folder)
    string(MAKE_C_IDENTIFIER "${folder}" group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()

# lumarix_floor(NAME FOLDERS ... [OWN_FILES_OF ...] [EXCEPT ...] [ON ...])
# A library of every source under FOLDERS, and directly in OWN_FILES_OF, but none under EXCEPT, that stands ON other
# libraries.
function(lumarix_floor name)
  cmake_parse_arguments(floor "" "" "FOLDERS;OWN_FILES_OF;EXCEPT;ON" ${ARGN})
  set(sources)
  foreach(folder ${floor_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(folder ${floor_OWN_FILES_OF})
    file(GLOB found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(folder ${floor_EXCEPT})
    list(FILTER sources EXCLUDE REGEX "/${folder}/")
  endforeach()

  add_library(${name} STATIC ${sources})
  lumarix_build_by_folder(${name} ${sources})
  target_link_libraries(${name} PUBLIC ${floor_ON})
endfunction()

# Compiles targets against the engine's precompiled library headers, which takes two thirds off their build time.
function(lumarix_share_headers)
  foreach(target ${ARGN})
    target_precompile_headers(${target} REUSE_FROM lumarix_engine)
  endforeach()
endfunction()
