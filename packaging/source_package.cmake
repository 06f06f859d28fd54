# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack for the target package_source (its External generator): the source package of
# HEAD made by packaging/source_tarball.sh from what is committed, in the build folder, in place
# of a tarball of whatever files the tree holds. (The generator also leaves its description of
# the package, a .json file beside it, which nothing reads.)
execute_process(COMMAND ${CPACK_DRENAGEM_SOURCE}/packaging/source_tarball.sh HEAD
                        ${CPACK_PACKAGE_DIRECTORY}
                WORKING_DIRECTORY ${CPACK_DRENAGEM_SOURCE} COMMAND_ERROR_IS_FATAL ANY)
