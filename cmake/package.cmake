# Packages: `cpack -G DEB` or `cpack -G TGZ` in a build folder. One package
# holds the program with its manual and the kit with its header, library,
# CMake and pkg-config files, as `cmake --install` lays them out.

set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "QUORVEL")
set(CPACK_PACKAGE_CONTACT "QUORVEL maintainers <quorvel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION} and a kit of typed console values")
set(CPACK_PACKAGE_DESCRIPTION [[
quorvel asks for the distance spanned by one major division of a main
scale, its number of subdivisions and the reading a vernier is to give,
and reports the vernier scale: the number of vernier divisions, a span for
the vernier scale and the length of one vernier division, with their
nearest rational fractions.

The package also holds the kit of typed console values it is built on, a
C and C++ library (libquorvel-typed) that classifies printf-style
conversion texts, prints a value with the decimals it needs and asks for a
value with a default; with its header, a CMake package
(find_package(quorvel)) and a pkg-config module (quorvel).]])
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Installed programs and shared libraries lose their debugging symbols, as
# Debian's do; a static library keeps its symbols, which linking needs.
set(CPACK_STRIP_FILES ON)

# Debian: the dependencies are the shared libraries the program and the kit
# really load, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
find_program(QUORVEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
mark_as_advanced(QUORVEL_DPKG_SHLIBDEPS)
if(QUORVEL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

include(CPack)
