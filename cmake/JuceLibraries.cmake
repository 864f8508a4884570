# The JUCE modules are compiled once, into two static libraries: the
# non-GUI modules that vellumar_core links, and the GUI and MIDI modules
# that only the application and its component tests need.

find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(Threads REQUIRED)
if(NOT WIN32)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(FREETYPE2 REQUIRED IMPORTED_TARGET freetype2)
    pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
endif()

set(VELLUMAR_JUCE_MODULES_DIR "${JUCE_MODULES_DIR}")
if(NOT VELLUMAR_JUCE_MODULES_DIR)
    set(VELLUMAR_JUCE_MODULES_DIR "/usr/share/juce/modules")
endif()

function(vellumar_add_juce_library target)
    cmake_parse_arguments(ARG "" "" "MODULES;AVAILABLE" ${ARGN})
    add_library(${target} STATIC)
    foreach(module IN LISTS ARG_MODULES)
        target_sources(${target} PRIVATE "${VELLUMAR_JUCE_MODULES_DIR}/${module}/${module}.cpp")
    endforeach()
    target_include_directories(${target} SYSTEM PUBLIC "${VELLUMAR_JUCE_MODULES_DIR}")
    set(available)
    foreach(module IN LISTS ARG_AVAILABLE ARG_MODULES)
        list(APPEND available "JUCE_MODULE_AVAILABLE_${module}=1")
    endforeach()
    target_compile_definitions(${target} PUBLIC
        ${available}
        JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
        JUCE_STRICT_REFCOUNTEDPOINTER=1
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_INCLUDE_ZLIB_CODE=0
        JUCE_INCLUDE_PNGLIB_CODE=0
        JUCE_INCLUDE_JPEGLIB_CODE=0
        JUCE_MODAL_LOOPS_PERMITTED=1
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_REPORT_APP_USAGE=0)
    target_compile_options(${target} PRIVATE -w)
endfunction()

vellumar_add_juce_library(vellumar_juce_core
    MODULES juce_core juce_events juce_data_structures)
target_link_libraries(vellumar_juce_core PUBLIC ZLIB::ZLIB Threads::Threads)

vellumar_add_juce_library(vellumar_juce_gui
    MODULES juce_graphics juce_gui_basics juce_audio_basics juce_audio_devices
    AVAILABLE juce_core juce_events juce_data_structures)
target_link_libraries(vellumar_juce_gui PUBLIC vellumar_juce_core PNG::PNG JPEG::JPEG)

if(WIN32)
    # The modules name their Windows libraries with #pragma comment, which
    # MinGW ignores, so they are linked here.
    target_link_libraries(vellumar_juce_core PUBLIC
        uuid wsock32 wininet version ole32 ws2_32 oleaut32 imm32 comdlg32 shlwapi rpcrt4 winmm)
    target_link_libraries(vellumar_juce_gui PUBLIC dxgi)
else()
    target_link_libraries(vellumar_juce_core PUBLIC ${CMAKE_DL_LIBS} rt)
    target_link_libraries(vellumar_juce_gui PUBLIC PkgConfig::FREETYPE2 PkgConfig::ALSA)
endif()
