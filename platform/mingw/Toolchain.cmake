# What the two toolchain files share. Each of them sets OSTREL_TARGET and CMAKE_SYSTEM_PROCESSOR first.

set(CMAKE_SYSTEM_NAME Windows)
set(MINGW_TRIPLET ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)

# Only the "posix" flavour of GCC 12 has std::thread and std::mutex.
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

# JUCE's modules have more sections than an ordinary object file can hold.
set(CMAKE_CXX_FLAGS_INIT -Wa,-mbig-obj)

# Neither a host nor Wine has MinGW's own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)

# This machine's libraries are of no use to Windows. Packages are still looked for everywhere,
# because those of nothing but headers, such as Eigen, serve every platform.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

cmake_path(SET wine_launcher NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../../scripts/run-under-wine")
set(CMAKE_CROSSCOMPILING_EMULATOR "${wine_launcher}" ${OSTREL_TARGET})
