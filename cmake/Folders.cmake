# One static library for each folder of src/, and one test program for each folder of tests/.

# The sources below a folder, without those written for the other operating system.
function(ostrel_folder_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "^${folder}/(.*/)?posix/")
  else()
    list(FILTER sources EXCLUDE REGEX "^${folder}/(.*/)?win32/")
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# ostrel_add_folder(nx/records USES nx_partfile) makes the target ostrel_nx_records.
function(ostrel_add_folder folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  string(REPLACE "/" "_" name ${folder})
  ostrel_folder_sources(sources ${PROJECT_SOURCE_DIR}/src/${folder})
  list(TRANSFORM arg_USES PREPEND ostrel_)
  if(sources)
    add_library(ostrel_${name} STATIC ${sources})
    target_link_libraries(ostrel_${name} PUBLIC ostrel_options ${arg_USES} ZLIB::ZLIB)
    target_precompile_headers(ostrel_${name} REUSE_FROM ostrel_standard_headers)
  else()
    add_library(ostrel_${name} INTERFACE)
    target_link_libraries(ostrel_${name} INTERFACE ostrel_options ${arg_USES} ZLIB::ZLIB)
  endif()
endfunction()

# ostrel_add_tests(nx/records) makes the program nx_records_test, whose tests carry the label nx_records. It links
# only its own folder and those below, so a call that climbs a floor does not link.
function(ostrel_add_tests folder)
  string(REPLACE "/" "_" name ${folder})
  ostrel_folder_sources(sources ${PROJECT_SOURCE_DIR}/tests/${folder})
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_test ${sources})
  target_link_libraries(${name}_test PRIVATE ostrel_test_support ostrel_${name} GTest::gmock_main)
  target_precompile_headers(${name}_test REUSE_FROM ostrel_test_headers)
  # As the precompiled headers are; a program's own default would be -fPIE.
  set_target_properties(${name}_test PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(${name}_test PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIC})
  if(CMAKE_CROSSCOMPILING)
    # Starting the emulator costs more than most tests do, so the program runs once.
    add_test(NAME ${name} COMMAND ${name}_test)
    set_tests_properties(${name} PROPERTIES LABELS ${name})
  else()
    gtest_discover_tests(${name}_test DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES LABELS ${name})
  endif()
endfunction()
