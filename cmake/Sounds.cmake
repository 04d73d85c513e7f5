# Renders each recipe sheet of content/sounds/ to WAV files in <build>/content/sounds/. A sheet is rendered again
# only when it, a tune or the renderer changes.
find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

set(render_sounds ${PROJECT_SOURCE_DIR}/tools/sounds/render.sh)
set(sound_output ${PROJECT_BINARY_DIR}/content/sounds)
file(GLOB sound_sheets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sounds/recipes/*.sox)
file(GLOB sound_tunes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sounds/tunes/*.abc)

set(sound_stamps)
foreach(sheet IN LISTS sound_sheets)
    cmake_path(GET sheet STEM name)
    set(stamp ${sound_output}/${name}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${render_sounds} ${sheet} ${SOUND_FONT} ${sound_output}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${sheet} ${sound_tunes} ${render_sounds}
        COMMENT "Rendering the sounds of ${name}.sox"
        VERBATIM)
    list(APPEND sound_stamps ${stamp})
endforeach()
add_custom_target(sounds DEPENDS ${sound_stamps})
