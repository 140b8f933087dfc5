# Brings in JUCE, in exactly the version that the plug-in is written against.

set(OSTREL_JUCE_DIR "${PROJECT_SOURCE_DIR}/.deps/juce" CACHE PATH "A checkout of JUCE 8.0.6")

block()
    set(wanted 8.0.6)

    if(NOT EXISTS "${OSTREL_JUCE_DIR}/CMakeLists.txt")
        message(FATAL_ERROR "There is no JUCE in ${OSTREL_JUCE_DIR}. "
                            "Run scripts/build, or set OSTREL_JUCE_DIR to a checkout of JUCE ${wanted}.")
    endif()

    # Read before JUCE is added, which takes a while and may itself fail on another version.
    file(STRINGS "${OSTREL_JUCE_DIR}/CMakeLists.txt" declaration REGEX "^project\\(JUCE VERSION")
    string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" found "${declaration}")

    if(NOT found STREQUAL wanted)
        message(FATAL_ERROR "${PRODUCT_NAME} needs JUCE ${wanted}, but ${OSTREL_JUCE_DIR} holds version '${found}'.")
    endif()
endblock()

add_subdirectory("${OSTREL_JUCE_DIR}" juce EXCLUDE_FROM_ALL SYSTEM)
juce_set_vst2_sdk_path("${PROJECT_SOURCE_DIR}/platform/vst2")
