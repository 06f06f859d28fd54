# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the package's files are in its staging folder, before it packs them: every
# folder 0755 whatever the umask of the one who builds (mkdir takes the umask off the modes an
# install asks for, so a builder's umask 077 would make /usr/share/drenagem 0700 for everyone).
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
    file(CHMOD "${entry}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
message(STATUS "drenagem: folder modes set in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
