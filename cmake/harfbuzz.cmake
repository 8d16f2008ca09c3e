# The shaping library, HarfBuzz, as the target harfbuzz::harfbuzz: its single
# translation unit, src/harfbuzz.cc (no optional dependency), compiled from
# Debian's source package, which scripts/debian-source.sh unpacks into the
# build tree when it is not there yet (nothing of it is kept in the
# repository). Both builds take it so: Debian ships no Windows build, and on
# Linux the shared library would bring glib, graphite2 and pcre2 into every
# start of the command, shaping or not (7 to 10 % of a short run).

set(SORVANE_DEBIAN_SOURCES ${CMAKE_BINARY_DIR}/debian-src CACHE PATH "Debian source packages unpacked for the cross build")
file(GLOB harfbuzz_source ${SORVANE_DEBIAN_SOURCES}/harfbuzz-*/src/harfbuzz.cc)
if(NOT harfbuzz_source)
  execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/debian-source.sh libharfbuzz-dev ${SORVANE_DEBIAN_SOURCES}
                  RESULT_VARIABLE unpacked)
  file(GLOB harfbuzz_source ${SORVANE_DEBIAN_SOURCES}/harfbuzz-*/src/harfbuzz.cc)
  if(NOT unpacked EQUAL 0 OR NOT harfbuzz_source)
    message(FATAL_ERROR "HarfBuzz's Debian source could not be unpacked into ${SORVANE_DEBIAN_SOURCES}: "
                        "run scripts/install-deps.sh, which enables Debian's source index")
  endif()
endif()
get_filename_component(harfbuzz_dir ${harfbuzz_source} DIRECTORY)

add_library(sorvane_harfbuzz STATIC ${harfbuzz_source})
target_include_directories(sorvane_harfbuzz SYSTEM PUBLIC ${harfbuzz_dir})
# A library of others, built as its makers build it: its warnings are theirs.
target_compile_options(sorvane_harfbuzz PRIVATE -w -g0)
add_library(harfbuzz::harfbuzz ALIAS sorvane_harfbuzz)
