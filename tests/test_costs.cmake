# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by ctest after the GoogleTest cases are discovered: the tests that take longest, with
# their cost (seconds, as measured under the sanitizers, the slowest build), so that `ctest -j`
# starts them first and the run is not left waiting on one slow test at its end. ctest keeps
# the times of its last run as well; these are for a build folder that has not run yet. A name
# that no test has any more is passed over: keep the list in step when a test is renamed.
set(drenagem_slow_tests
    FirstTwelveDigits.AgreeWithTheExactExpansion 18
    LongAnswerLine.ARestOfLineOf100MegabytesIsSkippedInBoundedMemory 12
    LongAnswerLine.A200MegabyteNumberIsMalformedWithoutBeingRead 6
    RainfallFit.RisingWalkGivesUpWhenItCannotMeetTheRatio 5
    SignalledChild.EachSignalGivesTheTerminalBackAndEndsWith128PlusItsNumber 3
    Faults.StoppingSignalsDuringAStoreWaitForItsEnd 3)
while(drenagem_slow_tests)
  list(POP_FRONT drenagem_slow_tests name cost)
  set_tests_properties("${name}" PROPERTIES COST ${cost})
endwhile()
