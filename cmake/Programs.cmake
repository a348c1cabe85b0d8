# krav_library(NAME FOLDER [DEPENDENCY...]): the sources under FOLDER, less any main.cpp.
function(krav_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# krav_program(FOLDER DEPENDENCY...): the chained program named after FOLDER, as NAME.chn on the
# disc. Its main.cpp is the entry point; the rest is also a library, which the tests link.
function(krav_program folder)
  cmake_path(GET folder FILENAME name)
  krav_library(${name}_code ${folder} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY KRAV_PROGRAM_CODE ${name}_code)

  add_library(${name}_chn MODULE ${folder}/main.cpp)
  target_link_libraries(${name}_chn PRIVATE ${name}_code)
  target_link_options(${name}_chn PRIVATE LINKER:--no-undefined LINKER:--exclude-libs,ALL)
  set_target_properties(${name}_chn PROPERTIES
    OUTPUT_NAME ${name} PREFIX "" SUFFIX .chn SKIP_BUILD_RPATH ON
    LIBRARY_OUTPUT_DIRECTORY ${KRAV_DISC})
  add_dependencies(playable ${name}_chn)
endfunction()
