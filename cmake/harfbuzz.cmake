# The shaping library, HarfBuzz, as the target harfbuzz::harfbuzz: its single
# translation unit, src/harfbuzz.cc (no optional dependency), compiled from
# Debian's source package, which scripts/install-deps.sh unpacks beside the
# build folders (nothing of it is kept in the repository). Both builds take
# it so: Debian ships no Windows build, and on Linux the shared library would
# bring glib, graphite2 and pcre2 into every start of the command, shaping or
# not (7 to 10 % of a short run).

include(${CMAKE_CURRENT_LIST_DIR}/debian-source.cmake)
sorvane_debian_source(harfbuzz_source HarfBuzz harfbuzz-*/src/harfbuzz.cc)
get_filename_component(harfbuzz_dir ${harfbuzz_source} DIRECTORY)

add_library(sorvane_harfbuzz STATIC ${harfbuzz_source})
target_include_directories(sorvane_harfbuzz SYSTEM PUBLIC ${harfbuzz_dir})
# A library of others, built as its makers build it: its warnings are theirs.
target_compile_options(sorvane_harfbuzz PRIVATE -w -g0)
add_library(harfbuzz::harfbuzz ALIAS sorvane_harfbuzz)
