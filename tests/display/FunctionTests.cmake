# SPDX-License-Identifier: GPL-3.0-or-later
# Run after each build of tst_display, as CMake's gtest_discover_tests runs its script:
# writes OUTPUT, a CTest file with a test tst_display_<function> for each function the
# built suite lists (-functions), with the properties SETTINGS gives. A function added to
# the suite is run from its next build on, with no change to CMake.
#   cmake -D SETTINGS=FILE -D OUTPUT=FILE -P FunctionTests.cmake
cmake_minimum_required(VERSION 3.25)
include(${SETTINGS})

# Listing the functions needs no display; under the sanitizers, the leaks of a program
# that exits at once are none of this script's business.
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{QT_LOGGING_RULES} default.warning=false)
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND ${suite} -functions OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${suite} -functions failed (${status}): ${listed}")
endif()
string(REGEX MATCHALL "[A-Za-z0-9_]+\\(\\)" functions "${listed}")
if(NOT functions)
    message(FATAL_ERROR "${suite} -functions listed no function")
endif()

set(tests "# Written by FunctionTests.cmake after the build of ${suite}.\n")
foreach(function IN LISTS functions)
    string(REPLACE "()" "" function ${function})
    set(name tst_display_${function})
    set(labels display)
    set(properties "ENVIRONMENT [==[${environment}]==] TIMEOUT ${timeout}")
    if("${function_seconds}" MATCHES "(^|;)${function}=([0-9]+)")
        string(APPEND properties " COST ${CMAKE_MATCH_2}")
    endif()
    if(function IN_LIST timed_functions)
        list(APPEND labels timing)
        string(APPEND properties " RUN_SERIAL TRUE")
    endif()
    string(APPEND tests "add_test([==[${name}]==] [==[${own_display}]==] ${screen} [==[${suite}]==] ${function})\n"
           "set_tests_properties([==[${name}]==] PROPERTIES LABELS [==[${labels}]==] ${properties})\n")
endforeach()
file(WRITE ${OUTPUT} "${tests}")
