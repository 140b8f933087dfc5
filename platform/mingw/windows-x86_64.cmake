# The toolchain for 64-bit Windows.

set(OSTREL_TARGET windows-x86_64)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include("${CMAKE_CURRENT_LIST_DIR}/Toolchain.cmake")
