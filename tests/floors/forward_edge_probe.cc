// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled as a file of conduit/ would be: the rainfall constants and the console are below it,
// so this builds.
#include "base/console.h"
#include "rainfall/rainfall_constants.h"
