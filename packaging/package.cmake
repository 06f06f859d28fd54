# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing, uninstalling and the Debian package (cpack; dh builds the same from debian/).
#
#   Generated files  the changelog from NEWS, the manual page with the configured folders
#   Installing       the program, its data files, the manual page, the copyright and changelog
#   Uninstalling     the target uninstall
#   The package      cpack's DEB: version, prefix, folder modes, time stamps, fields
#   Source package   the target package_source (git archive)
#
# The manual page and the changelog are compressed with gzip -9n (no name, no time stamp) at
# configure time, so that they are there for any install.
include(GNUInstallDirs)
find_program(GZIP gzip REQUIRED)

# The team that keeps the program and its package (the address is the team's).
set(DRENAGEM_MAINTAINER "Equipe drenagem <equipe@drenagem.example>" CACHE STRING
    "Maintainer of the Debian package and signer of its changelog: name <address>")

set(packaging ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(debian ${CMAKE_CURRENT_SOURCE_DIR}/debian)
set(generated ${CMAKE_BINARY_DIR}/packaging)
set(news ${CMAKE_CURRENT_SOURCE_DIR}/NEWS)
set(manual ${CMAKE_CURRENT_SOURCE_DIR}/man/drenagem.1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news} ${manual})
file(MAKE_DIRECTORY ${generated})
execute_process(COMMAND ${packaging}/news_to_changelog.sh ${news} "${DRENAGEM_MAINTAINER}"
                OUTPUT_FILE ${generated}/changelog COMMAND_ERROR_IS_FATAL ANY)
# The manual page names the folders of an install under /usr; another prefix names its own.
file(READ ${manual} page)
string(REPLACE /usr/share/doc/drenagem ${CMAKE_INSTALL_FULL_DOCDIR} page "${page}")
string(REPLACE /usr/share/drenagem ${DRENAGEM_DATA_FOLDER} page "${page}")
file(WRITE ${generated}/drenagem.1 "${page}")
foreach(name drenagem.1 changelog)
  execute_process(COMMAND ${GZIP} -9n -c ${generated}/${name} OUTPUT_FILE ${generated}/${name}.gz
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# ---------------------------------------------------------------------------------------------
# Installing. Files are 0644 and the program 0755 whatever the umask. The folders an install
# creates would get 0755 less the umask (mkdir's rule): those missing before it are noted first
# and set to 0755 after it, so that a umask of 077 does not hide the data files from the other
# users; folders that were there are left as they are. (The package sets every folder it holds:
# packaging/package_modes.cmake.)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(destinations ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR}/drenagem
    ${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_DOCDIR})
install(CODE "set(drenagem_new_folders)
foreach(destination ${destinations})
  set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${destination}\")
  while(NOT EXISTS \"\${folder}\")
    list(APPEND drenagem_new_folders \"\${folder}\")
    get_filename_component(folder \"\${folder}\" DIRECTORY)
  endwhile()
endforeach()")
install(TARGETS drenagem RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's) also drops the compiler's name and version, as dh_strip does.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/drenagem\"
    COMMAND_ERROR_IS_FATAL ANY)
endif()")
file(GLOB DATA_FILES CONFIGURE_DEPENDS data/*.TXT)
install(FILES ${DATA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/drenagem)
install(FILES ${generated}/drenagem.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${debian}/copyright ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(CODE "foreach(folder IN LISTS drenagem_new_folders)
  file(CHMOD \"\${folder}\" DIRECTORY_PERMISSIONS
       OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()")
# lintian's note on the data files belongs to the package alone: a plain install leaves it out
# (EXCLUDE_FROM_ALL), the package takes every component. dh installs it from debian/ itself.
install(FILES ${debian}/drenagem.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME drenagem
        COMPONENT lintian EXCLUDE_FROM_ALL)

# ---------------------------------------------------------------------------------------------
# Uninstalling (`make uninstall`): what the latest install from this build folder put in place.
add_custom_target(uninstall
                  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
                          -P ${packaging}/uninstall.cmake
                  VERBATIM)

# ---------------------------------------------------------------------------------------------
# The package. Its time stamps: SOURCE_DATE_EPOCH when the environment sets it, otherwise the
# date of the latest release in NEWS, so that two builds of one tree give the same bytes.
file(STRINGS ${news} releases REGEX "^## [0-9]")
list(GET releases 0 latest)
string(REGEX REPLACE "^## [^ ]+ \\((.*)\\)$" "\\1" latest_date "${latest}")
execute_process(COMMAND date -u -d ${latest_date} +%s OUTPUT_VARIABLE DRENAGEM_RELEASE_EPOCH
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${generated}/cpack_options.cmake
"# Read by cpack when it runs: the time stamp of every file in the package.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${DRENAGEM_RELEASE_EPOCH})
endif()
# A Debian package installs under /usr; a build for /usr/local (CMake's default) is a local
# install, and its package would put the program where no package may (and name that data
# folder), so it is refused rather than made.
if(CPACK_GENERATOR STREQUAL \"DEB\" AND NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL \"/usr\")
  message(FATAL_ERROR \"drenagem: a Debian package installs under /usr, this build under \"
    \"${CMAKE_INSTALL_PREFIX}; configure a package build with \"
    \"tools/configure_hardened.sh FOLDER (or make package)\")
endif()
")
set(CPACK_PROJECT_CONFIG_FILE ${generated}/cpack_options.cmake)

set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME drenagem)
set(CPACK_PACKAGE_VERSION ${DRENAGEM_DEBIAN_VERSION})
# The package installs where the program was configured to look (tools/configure_hardened.sh:
# /usr), so that the data folder it names is the one the package fills.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PRE_BUILD_SCRIPTS ${packaging}/package_modes.cmake)
# One package of every component, the lintian override included.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified lintian)
set(CPACK_PACKAGE_CONTACT ${DRENAGEM_MAINTAINER})
# The description of debian/control (the package test compares them).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION
"Console program for drainage engineers, with Portuguese prompts, in an 80 x 25
text terminal. It derives the rainfall equation i = A (t + C)^B from a rain
gauge's yearly maxima (Gumbel frequency factors and regional percentages),
computes the peak flow of a catchment by the rational method, and sizes open
conduits (circular galleries, rectangular and trapezoidal ditches) by Manning's
formula.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The source package (the target package_source) of HEAD, made by git archive from what is
# committed (packaging/source_tarball.sh; `make dist REF=v1.1.0` for a release), not a tarball
# of the files in the tree.
set(CPACK_SOURCE_GENERATOR External)
set(CPACK_EXTERNAL_ENABLE_STAGING OFF)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${packaging}/source_package.cmake)
set(CPACK_DRENAGEM_SOURCE ${CMAKE_CURRENT_SOURCE_DIR})
include(CPack)
