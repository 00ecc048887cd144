# Installs the build into a scratch prefix and checks that every file lands
# where the desktop and the runtime look for it.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DEXPECT_PROGRAM=0|1 -DICON_DIR=WxH -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  share/kestrane-telra/TELRAVGA.BMP
  share/applications/kestrane-telra.desktop
  share/icons/hicolor/${ICON_DIR}/apps/kestrane-telra.png)
if(EXPECT_PROGRAM)
  list(APPEND expected bin/telra)
endif()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# Lines are searched whole, newline to newline.
file(READ ${PREFIX}/share/applications/kestrane-telra.desktop entry)
function(expect_line line)
  string(FIND "${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endfunction()
expect_line("Name=Kestrane Telra Clock")
expect_line("Exec=telra")
expect_line("Icon=kestrane-telra")
expect_line("Categories=Utility;Clock;")
file(REMOVE_RECURSE ${PREFIX})
