# The plug-in's targets:
#   Ostrel       a static library of JUCE and our code, compiled once for the plug-in and the tests
#   Ostrel_VST   JUCE's VST 2 wrapper around it
#   dist         that library as it is shipped, at OSTREL_LIBRARY

juce_add_plugin(Ostrel
    PRODUCT_NAME ${PRODUCT_NAME}
    PLUGIN_CODE ${PRODUCT_PLUGIN_CODE}
    COMPANY_NAME ${PRODUCT_MAKER}
    COMPANY_WEBSITE ${PRODUCT_HOME_PAGE}
    PLUGIN_MANUFACTURER_CODE ${PRODUCT_MAKER_CODE}
    FORMATS VST)

target_compile_definitions(Ostrel PUBLIC JUCE_USE_CURL=0 JUCE_WEB_BROWSER=0 JUCE_VST3_CAN_REPLACE_VST2=0)
target_link_libraries(Ostrel PRIVATE juce::juce_audio_processors)

if(LINUX)
    set(exports "${PROJECT_SOURCE_DIR}/platform/vst2/exports.map")
    target_link_options(Ostrel_VST PRIVATE "LINKER:--version-script=${exports}")
    set_property(TARGET Ostrel_VST APPEND PROPERTY LINK_DEPENDS "${exports}")
elseif(MINGW)
    include("${PROJECT_SOURCE_DIR}/platform/mingw/Mingw.cmake")
endif()

# Linking a JUCE module compiles it once more. `ostrel_juce` gives a target only JUCE's headers,
# configured as they are for Ostrel, and as system headers so that our warnings are about our code.
add_library(ostrel_juce INTERFACE)
target_compile_definitions(ostrel_juce INTERFACE $<TARGET_PROPERTY:Ostrel,COMPILE_DEFINITIONS>)
target_include_directories(ostrel_juce SYSTEM INTERFACE "${JUCE_MODULES_DIR}")

configure_file("${CMAKE_CURRENT_LIST_DIR}/ProductInfo.h.in" generated/ProductInfo.h @ONLY)
target_include_directories(ostrel_juce INTERFACE "${PROJECT_BINARY_DIR}/generated")

# ostrel_add_layer(<name> SOURCES <file>... USES <library>...)
# Compiles a folder of our JUCE code with our own options, and makes it a part of Ostrel.
function(ostrel_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(${name} OBJECT ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ostrel_options ostrel_juce ${arg_USES})
    target_sources(Ostrel PRIVATE $<TARGET_OBJECTS:${name}>)
    target_link_libraries(Ostrel PRIVATE ${arg_USES})
endfunction()

set(OSTREL_DIST_DIR "${PROJECT_BINARY_DIR}/dist" CACHE PATH "Where the finished library goes")
set(OSTREL_LIBRARY "${OSTREL_DIST_DIR}/${PRODUCT_NAME}${CMAKE_SHARED_MODULE_SUFFIX}")

add_custom_command(OUTPUT "${OSTREL_LIBRARY}"
    COMMAND "${CMAKE_COMMAND}" -E copy $<TARGET_FILE:Ostrel_VST> "${OSTREL_LIBRARY}"
    DEPENDS Ostrel_VST
    VERBATIM)

if(CMAKE_STRIP AND CMAKE_BUILD_TYPE STREQUAL "Release")
    add_custom_command(OUTPUT "${OSTREL_LIBRARY}" APPEND COMMAND "${CMAKE_STRIP}" "${OSTREL_LIBRARY}")
endif()

add_custom_target(dist ALL DEPENDS "${OSTREL_LIBRARY}")
