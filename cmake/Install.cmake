# `cmake --install`: the library, its headers, the console program, and a package for `find_package(Ostrel)`.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

install(TARGETS Ostrel EXPORT Ostrel INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/ostrel TYPE INCLUDE)

# The console program loads the library that lies beside it.
if(WIN32)
  install(TARGETS MorvaneUtils)
else()
  install(TARGETS MorvaneUtils DESTINATION ${CMAKE_INSTALL_LIBDIR})
  file(RELATIVE_PATH to_libraries ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
  file(CREATE_LINK ${to_libraries}/MorvaneUtils ${PROJECT_BINARY_DIR}/links/MorvaneUtils SYMBOLIC)
  install(DIRECTORY ${PROJECT_BINARY_DIR}/links/ TYPE BIN)
endif()

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Ostrel)
install(EXPORT Ostrel NAMESPACE Ostrel:: FILE OstrelConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(OstrelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OstrelConfigVersion.cmake DESTINATION ${package_folder})
