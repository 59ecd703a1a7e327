# Every .cpp below the folders, except a main.cpp.
function(quib_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Code that programs link whole, since components register themselves and nothing else would pull
# them out of an archive. Defines <name>, which compiles it, and quib::<name>, to link against.
#   ABOVE  the quib:: targets it builds on
#   USES   the libraries that only its own sources see
#   GENERATED  further sources, which the build writes
function(quib_library name folder)
  cmake_parse_arguments(ARG "" "" "ABOVE;USES;GENERATED" ${ARGN})
  quib_sources(sources ${folder})
  list(APPEND sources ${ARG_GENERATED})
  add_library(${name}_whole INTERFACE)
  add_library(quib::${name} ALIAS ${name}_whole)
  target_link_libraries(${name}_whole INTERFACE ${ARG_ABOVE})
  if(NOT sources)
    return()
  endif()

  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC lib::fmt Threads::Threads ${ARG_ABOVE} PRIVATE ${ARG_USES})
  target_link_libraries(${name}_whole INTERFACE ${name})
  target_sources(${name}_whole INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
endfunction()

macro(quib_row name)
  quib_library(${name} src/${name} ABOVE ${QUIB_LAST_ROW} ${ARGN})
  set(QUIB_LAST_ROW quib::${name})
endmacro()

# A program made of <folder>/main.cpp and what it links.
function(quib_program name folder)
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
