# The polygon library, Clipper 6, as the target sorvane_polyclipping: its one
# source file compiled from Debian's source package, which
# scripts/install-deps.sh unpacks beside the build folders (nothing of it is
# kept in the repository). Both builds take it so: Debian ships no Windows
# build, and its Linux build is a shared library that would bring the shared
# C++ runtime back into the command, which links its own statically.

set(SORVANE_DEBIAN_SOURCES ${PROJECT_SOURCE_DIR}/build-deps/debian-src CACHE PATH
    "Debian source packages that scripts/install-deps.sh unpacks")
file(GLOB polyclipping_source ${SORVANE_DEBIAN_SOURCES}/libpolyclipping-*/cpp/clipper.cpp)
if(NOT polyclipping_source)
  message(FATAL_ERROR "Clipper's Debian source is not in ${SORVANE_DEBIAN_SOURCES}: "
                      "run scripts/install-deps.sh, which unpacks it there")
endif()
get_filename_component(polyclipping_dir ${polyclipping_source} DIRECTORY)

# Our code includes <polyclipping/clipper.hpp>, as Debian installs it.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/polyclipping-include/polyclipping)
configure_file(${polyclipping_dir}/clipper.hpp ${CMAKE_BINARY_DIR}/polyclipping-include/polyclipping/clipper.hpp
               COPYONLY)
add_library(sorvane_polyclipping STATIC ${polyclipping_source})
target_include_directories(sorvane_polyclipping SYSTEM PUBLIC ${CMAKE_BINARY_DIR}/polyclipping-include)
# A library of others, built as its makers build it: its warnings are theirs.
target_compile_options(sorvane_polyclipping PRIVATE -w -g0)
