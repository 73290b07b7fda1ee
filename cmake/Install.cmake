# The library, its public headers, a CMake package and a pkg-config file.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/vqrecords)

install(TARGETS vqrecords EXPORT vqrecords INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY vqrecords DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.h" PATTERN internal EXCLUDE)

# Expat is linked privately, so the exported target is all that a host has to find.
install(EXPORT vqrecords NAMESPACE vqrecords:: FILE vqrecordsConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(vqrecordsConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vqrecordsConfigVersion.cmake DESTINATION ${package_dir})

# Paths relative to the file itself, so that the prefix can be chosen at install time.
set(pkgconfig_dir ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig)
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_INCLUDEDIR BASE_DIRECTORY ${pkgconfig_dir} OUTPUT_VARIABLE to_headers)
configure_file(cmake/vqrecords.pc.in vqrecords.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vqrecords.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
