# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing and the Debian package. The manual page and the changelog are compressed with
# gzip -9n (no name, no time stamp) at configure time, so that they are there for any install.
include(GNUInstallDirs)
find_program(GZIP gzip REQUIRED)

set(DRENAGEM_MAINTAINER "The drenagem developers <drenagem@example.org>" CACHE STRING
    "Maintainer of the Debian package and signer of its changelog: name <address>")

set(packaging ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)
set(news ${CMAKE_CURRENT_SOURCE_DIR}/NEWS)
set(manual ${CMAKE_CURRENT_SOURCE_DIR}/man/drenagem.1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news} ${manual})
file(MAKE_DIRECTORY ${generated})
execute_process(COMMAND ${packaging}/news_to_changelog.sh ${news} "${DRENAGEM_MAINTAINER}"
                OUTPUT_FILE ${generated}/changelog COMMAND_ERROR_IS_FATAL ANY)
foreach(file ${manual} ${generated}/changelog)
  get_filename_component(name ${file} NAME)
  execute_process(COMMAND ${GZIP} -9n -c ${file} OUTPUT_FILE ${generated}/${name}.gz
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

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
install(FILES ${packaging}/copyright ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME drenagem)

# The package's time stamps: SOURCE_DATE_EPOCH when the environment sets it, otherwise the
# date of the latest release in NEWS, so that two builds of one release give the same bytes.
file(STRINGS ${news} releases REGEX "^## ")
list(GET releases 0 latest)
string(REGEX REPLACE "^## [^ ]+ \\((.*)\\)$" "\\1" latest_date "${latest}")
execute_process(COMMAND date -u -d ${latest_date} +%s OUTPUT_VARIABLE DRENAGEM_RELEASE_EPOCH
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${generated}/cpack_options.cmake
"# Read by cpack when it runs: the time stamp of every file in the package.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${DRENAGEM_RELEASE_EPOCH})
endif()
")
set(CPACK_PROJECT_CONFIG_FILE ${generated}/cpack_options.cmake)

set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME drenagem)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${DRENAGEM_MAINTAINER})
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

# The source package: the sources as they are kept, without git's files and build folders.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME drenagem-${PROJECT_VERSION})
string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" build_folder "${CMAKE_BINARY_DIR}/")
set(CPACK_SOURCE_IGNORE_FILES "/\\.git$" "/\\.git/" "/build[^/]*/" "/run/" "/\\.cache/"
    "\\.swp$" "~$" "^${build_folder}")
include(CPack)
