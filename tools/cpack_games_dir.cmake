# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the staged files before it packs them: Debian keeps games in /usr/games,
# while `cmake --install` keeps bin/ so that ~/.local/bin stays on the player's PATH. Data
# and module are found relative to the program's folder, one level below the prefix
# either way.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin/teeroll")
if(NOT staged)
  file(GLOB staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/teeroll")
endif()
if(NOT staged)
  message(FATAL_ERROR "cpack staged no usr/bin/teeroll under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program ${staged})
  get_filename_component(bin_dir ${program} DIRECTORY)
  get_filename_component(usr_dir ${bin_dir} DIRECTORY)
  file(MAKE_DIRECTORY ${usr_dir}/games)
  file(RENAME ${program} ${usr_dir}/games/teeroll)
  file(GLOB left ${bin_dir}/*)
  if(NOT left)
    file(REMOVE_RECURSE ${bin_dir})
  endif()
endforeach()
