# The `sounds` target renders the sound recipes and the scores into the build's content folder. See docs/sound.md.

find_program(SOX sox REQUIRED)
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_file(SOUNDFONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

# Adds a rule for each content/FOLDER/*.FROM that runs `SCRIPT source output [further arguments]`, and appends the
# outputs to `soundFiles`.
function(add_sound_rules folder from to script)
    set(tools ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    set(outputFolder ${CMAKE_BINARY_DIR}/content/${folder})
    file(GLOB sources CONFIGURE_DEPENDS ${tools}/../content/${folder}/*.${from})
    foreach(source IN LISTS sources)
        cmake_path(GET source STEM name)
        set(output ${outputFolder}/${name}.${to})
        add_custom_command(
            OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${outputFolder}
            COMMAND sh ${tools}/${script} ${source} ${output} ${ARGN}
            DEPENDS ${source} ${tools}/${script}
            COMMENT "Rendering ${folder}/${name}"
            VERBATIM)
        list(APPEND soundFiles ${output})
    endforeach()
    set(soundFiles ${soundFiles} PARENT_SCOPE)
endfunction()

add_sound_rules(Sounds sox wav render-sound.sh)
add_sound_rules(Music abc ogg render-music.sh ${SOUNDFONT})
add_custom_target(sounds ALL DEPENDS ${soundFiles})
