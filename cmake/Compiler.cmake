# Language level, warnings and output folders that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O1 -g1 -D_GLIBCXX_ASSERTIONS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all")
set(CMAKE_CXX_FLAGS_FUZZ "${CMAKE_CXX_FLAGS_SANITIZE} -fsanitize=fuzzer-no-link")
# A C program that links the instrumented library needs the sanitizers' run-time too.
set(CMAKE_C_FLAGS_SANITIZE "-O1 -g1 -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all")

# Every folder ends up in the shared library, which shows nothing but its exports.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
      ${CCACHE_PROGRAM})
endif()

add_library(ostrel_options INTERFACE)
target_include_directories(ostrel_options INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/include)
# Records are filled with designated initialisers that leave the other members at their defaults.
target_compile_options(ostrel_options INTERFACE
  -Wall -Wextra -Wshadow -Wno-missing-field-initializers $<$<BOOL:${OSTREL_WERROR}>:-Werror>)
# A drawing must not depend on whether the processor fuses multiplications and additions.
target_compile_options(ostrel_options INTERFACE -ffp-contract=off)

if(WIN32)
  target_compile_definitions(ostrel_options INTERFACE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
  # No MinGW run-time DLL is shipped.
  target_link_options(ostrel_options INTERFACE -static)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # The x87 unit rounds differently from every other target, and callers keep the stack aligned to 4 bytes only.
    target_compile_options(ostrel_options INTERFACE -msse2 -mfpmath=sse -mstackrealign)
  endif()
endif()

# The standard headers cost more to parse than most of our files do, so they are compiled once.
function(ostrel_add_precompiled_headers name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_link_libraries(${name} PRIVATE ostrel_options)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <unordered_set> <variant> <vector> ${ARGN})
endfunction()
ostrel_add_precompiled_headers(ostrel_standard_headers)
