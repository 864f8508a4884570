# Every source file of the program and its tests includes the framework's
# module headers, whose parsing is most of the build's time; each target
# parses them once, in a precompiled header, instead of once per file.

set(VELLUMAR_CORE_PCH
    <juce_core/juce_core.h>
    <juce_events/juce_events.h>
    <juce_data_structures/juce_data_structures.h>)
set(VELLUMAR_GUI_PCH
    ${VELLUMAR_CORE_PCH}
    <juce_graphics/juce_graphics.h>
    <juce_gui_basics/juce_gui_basics.h>)

# Adds the framework's headers of the given kind ("core" or "gui") to the
# target's precompiled header.
function(vellumar_precompile_juce target kind)
    if(kind STREQUAL "gui")
        target_precompile_headers(${target} PRIVATE ${VELLUMAR_GUI_PCH})
    else()
        target_precompile_headers(${target} PRIVATE ${VELLUMAR_CORE_PCH})
    endif()
endfunction()
