# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The version the program and its package carry, found when CMake configures:
#
#   at a release's tag (v1.1.0)           1.1.0             (the release, as project() names it)
#   5 commits after it                    1.1.0-5-gabc1234  (git describe: abc1234 is the commit)
#   a git tree without a release tag      1.1.0-gabc1234    (a shallow clone: project(), commit)
#   a source package from git archive     what git wrote into packaging/archive_version (its
#                                         description, or project() and the commit)
#   any other copy of the sources         1.1.0             (project())
#
# Releases are annotated tags vX.Y.Z. The tarball of packaging/source_tarball.sh carries the
# description of its commit in packaging/archive_version (export-subst in .gitattributes), where
# a git tree keeps the placeholder. Sets DRENAGEM_VERSION (what `drenagem --version` prints after
# "drenagem ") and DRENAGEM_DEBIAN_VERSION (the package's: 1.1.0, 1.1.0+5.gabc1234, which sort
# after 1.1.0 and before the next release).
set(DRENAGEM_VERSION ${PROJECT_VERSION})
set(described)
set(description_pattern "^v([0-9]+\\.[0-9]+\\.[0-9]+)((-[0-9]+)?-g[0-9a-f]+)?$")
set(archived)
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/archive_version)
  file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/archive_version archived LIMIT_COUNT 1)
endif()
find_package(Git QUIET)
# git archive writes the description (empty where it knows no release tag) and the commit.
if(archived MATCHES "^(v[^ ]*) [0-9a-f]+$")
  set(described ${CMAKE_MATCH_1})
elseif(archived MATCHES "^ ([0-9a-f]+)$")
  set(described v${PROJECT_VERSION}-g${CMAKE_MATCH_1})
elseif(archived MATCHES "${description_pattern}")
  set(described ${archived})  # a copy of the sources given its description by hand
elseif(GIT_FOUND AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/.git)
  # Without a release tag, --always gives the commit alone.
  execute_process(COMMAND ${GIT_EXECUTABLE} describe --match "v[0-9]*" --always HEAD
                  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} RESULT_VARIABLE failed
                  OUTPUT_VARIABLE described ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed)
    set(described)
  elseif(described MATCHES "^[0-9a-f]+$")
    set(described v${PROJECT_VERSION}-g${described})
  endif()
  # A commit, a checkout or a new tag configures again, so that the version follows the tree.
  # (HEAD and its log are the worktree's, the tags are shared by every worktree.)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-dir
                          --git-common-dir
                  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                  OUTPUT_VARIABLE folders ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REPLACE "\n" ";" folders "${folders}")
  list(LENGTH folders count)
  if(count EQUAL 2)
    list(GET folders 0 git_dir)
    list(GET folders 1 common_dir)
    foreach(file ${git_dir}/HEAD ${git_dir}/logs/HEAD ${common_dir}/packed-refs
            ${common_dir}/refs/tags)
      if(EXISTS ${file})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
      endif()
    endforeach()
  endif()
endif()

if(described MATCHES "${description_pattern}")
  string(SUBSTRING ${described} 1 -1 DRENAGEM_VERSION)
  if(NOT CMAKE_MATCH_1 VERSION_EQUAL PROJECT_VERSION)
    message(STATUS "drenagem: the latest release tag is v${CMAKE_MATCH_1}, project() says "
                   "${PROJECT_VERSION} (a release being prepared?)")
  endif()
elseif(described)
  message(WARNING "drenagem: '${described}' is not a release description; version ${DRENAGEM_VERSION}")
endif()
string(REGEX REPLACE "^([^-]+)-([0-9]+)-g" "\\1+\\2.g" DRENAGEM_DEBIAN_VERSION ${DRENAGEM_VERSION})
string(REGEX REPLACE "^([^-]+)-g" "\\1+g" DRENAGEM_DEBIAN_VERSION ${DRENAGEM_DEBIAN_VERSION})
message(STATUS "drenagem version ${DRENAGEM_VERSION} (package ${DRENAGEM_DEBIAN_VERSION})")
