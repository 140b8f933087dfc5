# How everything is compiled, and `ostrel_options`, which our own targets link on top of that.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")

# GCC takes `new` to align to 16 bytes, as Eigen's vectors need, but the heap of 32-bit Windows gives 8.
# This is not among the toolchain's flags, because a build folder reads those only once.
if(MINGW AND CMAKE_SIZEOF_VOID_P EQUAL 4)
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-faligned-new=8>)
endif()

find_program(CCACHE_PROGRAM ccache)

if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

add_library(ostrel_options INTERFACE)
target_include_directories(ostrel_options INTERFACE "${PROJECT_SOURCE_DIR}")

# Saved mixes must sound the same on every machine, so the compiler may neither reorder a sum nor
# fuse a multiplication with an addition.
if(MSVC)
    target_compile_options(ostrel_options INTERFACE /W4 /fp:precise)
else()
    target_compile_options(ostrel_options INTERFACE -Wall -Wextra -Wpedantic -ffp-contract=off)
endif()

option(OSTREL_WARNINGS_AS_ERRORS "Fail on a warning in our own code" OFF)

if(OSTREL_WARNINGS_AS_ERRORS)
    target_compile_options(ostrel_options INTERFACE $<IF:$<BOOL:${MSVC}>,/WX,-Werror>)
endif()
