# The polygon library, Clipper 6, as the target sorvane_polyclipping: its one
# source file compiled from Debian's source package, which
# scripts/install-deps.sh unpacks beside the build folders (nothing of it is
# kept in the repository). Both builds take it so: Debian ships no Windows
# build, and its Linux build is a shared library that would bring the shared
# C++ runtime back into the command, which links its own statically.

include(${CMAKE_CURRENT_LIST_DIR}/debian-source.cmake)
sorvane_debian_source(polyclipping_source Clipper libpolyclipping-*/cpp/clipper.cpp)
get_filename_component(polyclipping_dir ${polyclipping_source} DIRECTORY)

# Our code includes <polyclipping/clipper.hpp>, as Debian installs it.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/polyclipping-include/polyclipping)
configure_file(${polyclipping_dir}/clipper.hpp ${CMAKE_BINARY_DIR}/polyclipping-include/polyclipping/clipper.hpp
               COPYONLY)
add_library(sorvane_polyclipping STATIC ${polyclipping_source})
target_include_directories(sorvane_polyclipping SYSTEM PUBLIC ${CMAKE_BINARY_DIR}/polyclipping-include)
# A library of others, built as its makers build it: its warnings are theirs.
target_compile_options(sorvane_polyclipping PRIVATE -w -g0)
