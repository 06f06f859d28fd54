// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled as a file of conduit/ would be: the menu is above it, so this must not build.
#include "app/main_menu.h"
