# Cross-compiles Vellumar for Windows x86-64 with Debian's MinGW-w64 (posix
# threads), and runs the Windows programs under Wine. scripts/build-windows
# uses this file; set VELLUMAR_WINDOWS_DEPS_PREFIX to the folder that holds
# the cross-built libpng, libjpeg-turbo and GoogleTest.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VELLUMAR_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELLUMAR_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELLUMAR_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VELLUMAR_MINGW_TRIPLET}-windres)

# try_compile projects read the toolchain file again and need the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELLUMAR_WINDOWS_DEPS_PREFIX)

# Libraries and headers come only from the MinGW sysroot and the deps prefix,
# never from the host; programs (juceaide, wine) come from the host.
set(CMAKE_FIND_ROOT_PATH "/usr/${VELLUMAR_MINGW_TRIPLET}")
if(VELLUMAR_WINDOWS_DEPS_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH "${VELLUMAR_WINDOWS_DEPS_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static libraries (libpng and libjpeg-turbo are built static-only; MinGW's
# zlib comes both ways) and the compiler's own runtime linked in, so that the
# programs import nothing but Windows' own DLLs. scripts/build-windows checks.
set(ZLIB_USE_STATIC_LIBS ON)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# JUCE's CMake package is the host's: its module sources are the same on every
# system and its juceaide tool runs here.
if(NOT JUCE_DIR)
    file(GLOB VELLUMAR_HOST_JUCE_DIRS LIST_DIRECTORIES true
        /usr/lib/cmake/JUCE-* /usr/lib/*/cmake/JUCE-* /usr/local/lib/cmake/JUCE-*)
    if(VELLUMAR_HOST_JUCE_DIRS)
        list(GET VELLUMAR_HOST_JUCE_DIRS 0 VELLUMAR_HOST_JUCE_DIR)
        set(JUCE_DIR "${VELLUMAR_HOST_JUCE_DIR}" CACHE PATH "The host's JUCE CMake package")
    endif()
endif()

# Tests and other programs that CMake runs go through Wine, with the build's
# own Wine prefix and a hard time limit of ten minutes (see scripts/wine-run,
# which sets none unless asked).
get_filename_component(VELLUMAR_WINE_RUN "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run" ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env VELLUMAR_WINE_TIMEOUT=600 "${VELLUMAR_WINE_RUN}")
