# The disc's sound, as Ogg Vorbis at the mixer's rate. See docs/sound.md.

find_program(FLITE flite REQUIRED)
find_program(SOX sox REQUIRED)
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

set(here ${CMAKE_CURRENT_LIST_DIR})
set(sounds "")

# The lines of a text file, less blank ones and comments. A change to it configures the build anew.
function(read_lines file result)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} lines REGEX "^[^#]")
  set(${result} "${lines}" PARENT_SCOPE)
endfunction()

# Voices. A clip's words and its speaker's line of the cast are in its command, so it is recorded
# again only when they change.
read_lines(${here}/voices/cast.txt cast)
foreach(line IN LISTS cast)
  separate_arguments(manner UNIX_COMMAND "${line}")
  list(POP_FRONT manner speaker)
  set(manner_of_${speaker} ${manner})
  file(MAKE_DIRECTORY ${KRAV_DISC}/voices/${speaker})
endforeach()

file(GLOB scripts CONFIGURE_DEPENDS ${here}/voices/*.txt)
list(REMOVE_ITEM scripts ${here}/voices/cast.txt)
foreach(script IN LISTS scripts)
  read_lines(${script} lines)
  set(speakers "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([a-z ]+):$")
      separate_arguments(speakers UNIX_COMMAND "${CMAKE_MATCH_1}")
    elseif(speakers AND line MATCHES "^([a-z0-9]+) +(.+)$")
      foreach(speaker IN LISTS speakers)
        if(NOT manner_of_${speaker})
          message(FATAL_ERROR "${script}: ${speaker} is not in cast.txt")
        endif()
        set(clip ${KRAV_DISC}/voices/${speaker}/${CMAKE_MATCH_1}.ogg)
        add_custom_command(OUTPUT ${clip}
          COMMAND ${here}/voices/record.sh ${clip} "${CMAKE_MATCH_2}" ${manner_of_${speaker}}
          DEPENDS ${here}/voices/record.sh VERBATIM)
        list(APPEND sounds ${clip})
      endforeach()
    else()
      message(FATAL_ERROR "${script}: expected speakers, or a clip and its words: ${line}")
    endif()
  endforeach()
endforeach()

# Effects
file(GLOB recipes CONFIGURE_DEPENDS ${here}/effects/*.cpp)
add_executable(krav-foley ${recipes})
set_target_properties(krav-foley PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
add_custom_command(OUTPUT effects.stamp
  COMMAND ${here}/effects/render.sh $<TARGET_FILE:krav-foley> ${KRAV_DISC}/effects
  COMMAND ${CMAKE_COMMAND} -E touch effects.stamp
  DEPENDS krav-foley ${here}/effects/render.sh
  COMMENT "Synthesising the sound effects" VERBATIM)
list(APPEND sounds effects.stamp)

# Music
file(MAKE_DIRECTORY ${KRAV_DISC}/music)
file(GLOB scores CONFIGURE_DEPENDS ${here}/music/*.abc)
foreach(score IN LISTS scores)
  cmake_path(GET score STEM stem)
  set(tune ${KRAV_DISC}/music/${stem}.ogg)
  add_custom_command(OUTPUT ${tune}
    COMMAND ${here}/music/perform.sh ${score} ${SOUND_FONT} ${tune}
    DEPENDS ${score} ${here}/music/perform.sh ${here}/music/drums.abh VERBATIM)
  list(APPEND sounds ${tune})
endforeach()

add_custom_target(audio DEPENDS ${sounds})
add_dependencies(playable audio)
