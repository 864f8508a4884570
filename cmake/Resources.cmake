# Fonts come from Debian's font packages at build time (never committed);
# images are the program's own PNG and SVG files under resources/.

set(VELLUMAR_FONT_FILES
    /usr/share/fonts/opentype/inter/Inter-Regular.otf
    /usr/share/fonts/opentype/inter/Inter-Bold.otf
    /usr/share/fonts/truetype/jetbrains-mono/JetBrainsMono-Regular.ttf
    /usr/share/fonts/truetype/jetbrains-mono/JetBrainsMono-Bold.ttf)

foreach(font IN LISTS VELLUMAR_FONT_FILES)
    if(NOT EXISTS "${font}")
        message(FATAL_ERROR "Missing font ${font}: install fonts-inter and fonts-jetbrains-mono")
    endif()
endforeach()

file(GLOB VELLUMAR_IMAGE_FILES CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/resources/*.png"
    "${CMAKE_SOURCE_DIR}/resources/*.svg")

juce_add_binary_data(vellumar_resources
    NAMESPACE BinaryData
    HEADER_NAME BinaryData.h
    SOURCES ${VELLUMAR_FONT_FILES} ${VELLUMAR_IMAGE_FILES})
