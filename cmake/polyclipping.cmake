# The polygon library, Clipper 6, as the target sorvane_polyclipping.
# Linux: Debian's libpolyclipping-dev. Windows: Debian ships no build of it,
# so the cross build compiles its one source file from Debian's source package,
# which scripts/debian-source.sh unpacks into the build tree (nothing of it is
# kept in the repository).

if(NOT CMAKE_CROSSCOMPILING)
  find_path(POLYCLIPPING_INCLUDE_DIR polyclipping/clipper.hpp REQUIRED)
  find_library(POLYCLIPPING_LIBRARY polyclipping REQUIRED)
  add_library(sorvane_polyclipping INTERFACE)
  target_include_directories(sorvane_polyclipping SYSTEM INTERFACE ${POLYCLIPPING_INCLUDE_DIR})
  target_link_libraries(sorvane_polyclipping INTERFACE ${POLYCLIPPING_LIBRARY})
  return()
endif()

set(SORVANE_DEBIAN_SOURCES ${CMAKE_BINARY_DIR}/debian-src CACHE PATH "Debian source packages unpacked for the cross build")
file(GLOB polyclipping_source ${SORVANE_DEBIAN_SOURCES}/libpolyclipping-*/cpp/clipper.cpp)
if(NOT polyclipping_source)
  message(FATAL_ERROR "Clipper's Debian source is not unpacked: run "
                      "scripts/debian-source.sh libpolyclipping-dev ${SORVANE_DEBIAN_SOURCES}")
endif()
get_filename_component(polyclipping_dir ${polyclipping_source} DIRECTORY)

# Our code includes <polyclipping/clipper.hpp>, as Debian installs it.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/polyclipping-include/polyclipping)
configure_file(${polyclipping_dir}/clipper.hpp ${CMAKE_BINARY_DIR}/polyclipping-include/polyclipping/clipper.hpp
               COPYONLY)
add_library(sorvane_polyclipping STATIC ${polyclipping_source})
target_include_directories(sorvane_polyclipping SYSTEM PUBLIC ${CMAKE_BINARY_DIR}/polyclipping-include)
# A library of others, built as its makers build it: its warnings are theirs.
target_compile_options(sorvane_polyclipping PRIVATE -w)
