# Finds a file of a Debian source package that scripts/install-deps.sh has
# unpacked beside the build folders (scripts/debian-source.sh): sets VAR to the
# file matching PATTERN under that folder, or stops the configuration saying
# how to get it. NAME is the library's name in that message.

set(SORVANE_DEBIAN_SOURCES ${PROJECT_SOURCE_DIR}/build-deps/debian-src CACHE PATH
    "Debian source packages that scripts/install-deps.sh unpacks")

function(sorvane_debian_source var name pattern)
  file(GLOB found ${SORVANE_DEBIAN_SOURCES}/${pattern})
  if(NOT found)
    message(FATAL_ERROR "${name}'s Debian source is not in ${SORVANE_DEBIAN_SOURCES}: "
                        "run scripts/install-deps.sh, which unpacks it there")
  endif()
  set(${var} ${found} PARENT_SCOPE)
endfunction()
