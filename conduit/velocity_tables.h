// The two reference screens of admissible and permissible velocities, shown in every trial of
// a section.
#pragma once

#include "shell/console.h"

// Maximum admissible velocities of unlined and lined channels, then minimum velocities that keep
// suspended solids from settling; one ENTER after each screen. The second screen stays shown.
void ShowVelocityTables(Console& console);
