# The toolchain for 32-bit Windows.

set(OSTREL_TARGET windows-x86)
set(CMAKE_SYSTEM_PROCESSOR i686)
include("${CMAKE_CURRENT_LIST_DIR}/Toolchain.cmake")

# The x87 unit rounds differently from SSE2, and so would sound different from the other targets.
# SSE2 in turn needs a stack aligned to 16 bytes, where a host promises only 4.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
string(APPEND CMAKE_CXX_FLAGS_INIT " ${CMAKE_C_FLAGS_INIT}")
