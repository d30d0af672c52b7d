# Every source file is compiled with the same flags, so that one precompiled header serves them all.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_include_directories(common SYSTEM INTERFACE ${SDL_INCLUDE_DIRS})
target_compile_options(common INTERFACE -pthread)
target_link_libraries(common INTERFACE fmt::fmt)

set(STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <boost/describe/enum.hpp>
    <boost/mp11/algorithm.hpp> <fmt/format.h> <tsl/ordered_map.h>)

# add_precompiled_header(NAME HEADER...): a target whose precompiled header others reuse.
function(add_precompiled_header name)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PRIVATE common)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
add_precompiled_header(standard_headers ${STANDARD_HEADERS})

function(find_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  set(sources "")
  if(patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_floor(NAME FOLDERS ... [EXCEPT ...] [HEADERS target] LINKS ...): one layer of the program.
# A floor is linked as objects, not as an archive, because components and records register themselves
# and nothing else may refer to them.
function(add_floor name)
  cmake_parse_arguments(FLOOR "" "HEADERS" "FOLDERS;EXCEPT;LINKS" ${ARGN})
  if(NOT FLOOR_HEADERS)
    set(FLOOR_HEADERS standard_headers)
  endif()
  find_sources(sources ${FLOOR_FOLDERS})
  find_sources(excluded ${FLOOR_EXCEPT})
  list(REMOVE_ITEM sources ${excluded} "")
  add_library(${name}_objects OBJECT ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name}_objects PRIVATE common)
  target_precompile_headers(${name}_objects REUSE_FROM ${FLOOR_HEADERS})
  add_library(${name} INTERFACE)
  target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
  target_link_libraries(${name} INTERFACE common ${FLOOR_LINKS})
endfunction()

# add_program(NAME SOURCES ... LINKS ...): an executable made of floors.
function(add_program name)
  cmake_parse_arguments(PROGRAM "" "" "SOURCES;LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROGRAM_SOURCES})
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${PROGRAM_LINKS})
  endif()
endfunction()
