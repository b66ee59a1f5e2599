# Cross build for 64-bit Windows with Debian's MinGW-w64 (bash scripts/windows).
# The posix thread flavour: Qt 6 needs std::thread and std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(MV_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MV_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MV_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${MV_MINGW}-windres)
set(CMAKE_AR ${MV_MINGW}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${MV_MINGW}-ranlib CACHE FILEPATH "")

# Libraries and headers come from MinGW's root and the roots given with
# -DCMAKE_FIND_ROOT_PATH (the Windows Qt and hidapi); programs from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${MV_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
