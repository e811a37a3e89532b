# Builds the project as Windows programs on Linux, with Debian's mingw-w64 (posix
# threads). Without Qt the runtime is linked in, so that each .exe runs alone (under
# wine, or copied to a Windows machine). With a Qt for mingw-w64, given as
#   -DTRAVO_QT_MINGW_PREFIX=DIR   (scripts/build-qt-windows.sh makes one)
# the editor and the Qt parts are built too, and the runtime stays in its DLLs:
# Qt's DLLs need them anyway, and one C++ runtime in a process is one heap of rules.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The compile checks CMake makes run this file again, in projects of their own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TRAVO_QT_MINGW_PREFIX)

if(TRAVO_QT_MINGW_PREFIX)
    # Package mode ONLY hides any prefix outside the find roots: the Qt prefix is one.
    list(APPEND CMAKE_FIND_ROOT_PATH "${TRAVO_QT_MINGW_PREFIX}")
    list(APPEND CMAKE_PREFIX_PATH "${TRAVO_QT_MINGW_PREFIX}")
    # moc, rcc and uic are the Linux ones of the same Qt version (qt6-base-dev-tools).
    set(QT_HOST_PATH /usr CACHE PATH "")
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
else()
    set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
endif()
