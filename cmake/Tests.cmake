# How test programs are built and handed to CTest.

if(CMAKE_CROSSCOMPILING)
    # The installed libraries are for this machine, so Debian's copy of the sources is compiled instead.
    set(INSTALL_GTEST OFF)
    add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
else()
    find_package(GTest CONFIG REQUIRED)
endif()

if(LINUX)
    find_package(X11 REQUIRED)
endif()

include(GoogleTest)

# ostrel_add_tests(<name> SOURCES <file>... USES <library>...)
# Every test runs on a scratch desktop: for Windows, the toolchain's launcher for Wine provides it.
function(ostrel_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ostrel_test_support ${arg_USES})

    if(LINUX)
        set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR
            "${PROJECT_SOURCE_DIR}/scripts/run-on-scratch-desktop" ${OSTREL_SANITIZER_LAUNCHER})

        # JUCE only prints a failed assertion, and carries on.
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "${OSTREL_TEST_FILTER}"
            PROPERTIES FAIL_REGULAR_EXPRESSION "JUCE Assertion failure" TIMEOUT 200)
    else()
        # Wine takes seconds to start, so a whole program counts as one test.
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK desktop TIMEOUT 600)
    endif()
endfunction()
