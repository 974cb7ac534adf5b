# On Windows the two unpacking libraries are small DLLs whose images become data of the folder `formats`.
# Run as a script, this file turns the DLL `IMAGE` into the C++ file `OUTPUT`, which defines `SYMBOL`.

if(CMAKE_SCRIPT_MODE_FILE)
  file(SIZE ${IMAGE} size)
  math(EXPR last "${size} - 1")
  foreach(offset RANGE 0 ${last} 2048)
    file(READ ${IMAGE} digits OFFSET ${offset} LIMIT 2048 HEX)
    if(digits MATCHES "[^0]")
      string(REGEX REPLACE ".." "0x\\0," bytes ${digits})
      string(APPEND pieces "const std::uint8_t kAt${offset}[kImagePieceSize] = {${bytes}};\n")
      string(APPEND order "kAt${offset},")
    else()
      string(APPEND order "nullptr,")
    endif()
  endforeach()
  file(WRITE ${OUTPUT} "#include \"formats/stored/win32/stored_images.h\"\nnamespace ostrel {\n${pieces}"
       "const std::uint8_t* const kPieces[] = {${order}};\nconstinit const StoredImage ${SYMBOL} = kPieces;\n}\n")
  return()
endif()

# The DLL has no start-up code and no entry point, so nothing of the C++ run time may be in its sources.
function(ostrel_store_library name symbol)
  set(folder ${PROJECT_BINARY_DIR}/stored)
  add_library(${name} MODULE ${ARGN} formats/stored/win32/${name}.def)
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${folder})
  target_link_libraries(${name} PRIVATE ostrel_options ZLIB::ZLIB)
  target_compile_options(${name} PRIVATE -O2 -fno-exceptions -fno-rtti)
  target_link_options(${name} PRIVATE -nostartfiles -s LINKER:--entry=0,--no-insert-timestamp)
  add_custom_command(OUTPUT ${folder}/${name}_image.cpp
    COMMAND ${CMAKE_COMMAND} -DIMAGE=$<TARGET_FILE:${name}> -DSYMBOL=${symbol} -DOUTPUT=${folder}/${name}_image.cpp
            -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${name} ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
  target_sources(ostrel_formats PRIVATE ${folder}/${name}_image.cpp)
endfunction()

ostrel_store_library(IMPLODE kImplodeImage formats/stored/dcl.cpp)
ostrel_store_library(zelzlib kUncompressImage formats/stored/uncompressor.cpp formats/stored/win32/wide_file.cpp)
