# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it packs. Without dpkg-shlibdeps the package would be built with no
# dependencies at all, and without `file` cpack stops half-way: say what to install instead.
foreach(tool dpkg-shlibdeps file)
  find_program(teeroll_tool_${tool} ${tool})
  if(NOT teeroll_tool_${tool})
    message(FATAL_ERROR "Building the Teeroll package needs ${tool}: "
                        "sudo apt-get install dpkg-dev file")
  endif()
endforeach()
