# What `cmake --install` puts in place: the program and its manual, and the
# kit as a library with its public header, a CMake package (find_package
# (quorvel), target quorvel::typed) and a pkg-config module (quorvel).

install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual carries the project's version, and is installed compressed as
# Debian does (man reads it either way). gzip -n keeps no name or time, so
# the same page gives the same bytes.
configure_file(man/quorvel.1.in ${CMAKE_CURRENT_BINARY_DIR}/quorvel.1 @ONLY)
find_program(QUORVEL_GZIP gzip)
mark_as_advanced(QUORVEL_GZIP)
if(QUORVEL_GZIP)
  add_custom_command(OUTPUT quorvel.1.gz
    COMMAND ${QUORVEL_GZIP} -9 -n -k -f quorvel.1
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/quorvel.1
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    COMMENT "Compressing the man page")
  add_custom_target(manpage ALL DEPENDS quorvel.1.gz)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quorvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quorvel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

install(TARGETS typed EXPORT quorvelTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT quorvelTargets NAMESPACE quorvel:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/quorvel)
configure_package_config_file(cmake/quorvelConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/quorvelConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/quorvel)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/quorvelConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quorvelConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/quorvelConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/quorvel)

# pkg-config: the module finds its prefix from where it lies
# (${pcfiledir}), so a package unpacked anywhere, or installed with
# `cmake --install --prefix`, describes itself rightly.
set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(pc_prefix "${CMAKE_INSTALL_PREFIX}")
  set(pc_libdir "${CMAKE_INSTALL_LIBDIR}")
else()
  file(RELATIVE_PATH pc_prefix /prefix/${pc_dir} /prefix)
  string(REGEX REPLACE "/$" "" pc_prefix "${pc_prefix}")
  set(pc_prefix "\${pcfiledir}/${pc_prefix}")
  set(pc_libdir "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(pc_includedir "${CMAKE_INSTALL_INCLUDEDIR}")
else()
  set(pc_includedir "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
# A C program that links the static library needs the C++ runtime the kit
# was built with (libstdc++, or libc++ for clang -stdlib=libc++).
set(pc_libs_private "")
foreach(lib IN LISTS CMAKE_CXX_IMPLICIT_LINK_LIBRARIES)
  if(lib MATCHES "^(stdc\\+\\+|c\\+\\+)$")
    set(pc_libs_private "-l${lib}")
    break()
  endif()
endforeach()
configure_file(cmake/quorvel.pc.in ${CMAKE_CURRENT_BINARY_DIR}/quorvel.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quorvel.pc DESTINATION ${pc_dir})
