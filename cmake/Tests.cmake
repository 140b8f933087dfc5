# How test programs are built and handed to CTest.

find_package(GTest REQUIRED)
include(GoogleTest)

# JUCE only prints a failed assertion, and carries on.
set(OSTREL_TEST_PROPERTIES FAIL_REGULAR_EXPRESSION "JUCE Assertion failure" TIMEOUT 120)

# ostrel_add_tests(<name> SOURCES <file>... USES <library>...)
function(ostrel_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ostrel_test_support ${arg_USES})
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/run-on-scratch-desktop")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${OSTREL_TEST_PROPERTIES})
endfunction()
