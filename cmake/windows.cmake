# The Windows build (cross-compiled with cmake/mingw-w64.cmake): GoogleTest from its Debian
# sources, the program with its icon, version and manifest, and the tests run under Wine.
set(TOSSAROO_HOST_BUILD "" CACHE PATH
  "The native build whose generated resources, icon and end-to-end test this build uses")
if(NOT IS_DIRECTORY "${TOSSAROO_HOST_BUILD}")
  message(FATAL_ERROR "Set TOSSAROO_HOST_BUILD to a native build folder (make windows does)")
endif()
if(NOT TOSSAROO_VERSION)
  set(TOSSAROO_VERSION ${PROJECT_VERSION})
endif()
if(NOT TOSSAROO_VERSION)
  set(TOSSAROO_VERSION 1.0.0)
endif()

set(GOOGLETEST_SOURCE /usr/src/googletest)
if(EXISTS ${GOOGLETEST_SOURCE}/CMakeLists.txt)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(library gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${library})
      add_library(GTest::${library} ALIAS ${library})
    endif()
  endforeach()
  set(GTest_FOUND TRUE)
endif()

# Every Wine process of a test run shares one temporary prefix, made once by the first test.
set(TOSSAROO_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(WINE_TEST_ENVIRONMENT "WINEPREFIX=${TOSSAROO_WINEPREFIX}" "WINEDEBUG=-all" "DISPLAY=")

# tossaroo.exe: the game, its icon in every size, its version and its manifest.
function(add_windows_program)
  set(ICON ${TOSSAROO_HOST_BUILD}/resources/tossaroo.ico)
  set(MANIFEST ${CMAKE_SOURCE_DIR}/platform/win32/tossaroo.manifest)
  string(REPLACE "." "," VERSION_COMMAS "${TOSSAROO_VERSION},0")
  configure_file(${CMAKE_SOURCE_DIR}/platform/win32/tossaroo.rc.in
                 ${CMAKE_BINARY_DIR}/tossaroo.rc @ONLY)
  add_executable(tossaroo WIN32 shell/main.cpp ${CMAKE_BINARY_DIR}/tossaroo.rc)
  set_source_files_properties(${CMAKE_BINARY_DIR}/tossaroo.rc PROPERTIES
    OBJECT_DEPENDS "${ICON};${MANIFEST}")
  target_link_libraries(tossaroo PRIVATE tossaroo_game platform_win32 platform_raster
    tossaroo_resources)
  set_target_properties(tossaroo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

# The tests of the Windows build: the Wine prefix before them all and its removal after.
function(add_wine_prefix_fixture)
  set(script ${CMAKE_SOURCE_DIR}/scripts/wine-prefix.sh)
  add_test(NAME windows_wine_prefix_start COMMAND ${script} start ${TOSSAROO_WINEPREFIX})
  add_test(NAME windows_wine_prefix_stop COMMAND ${script} stop ${TOSSAROO_WINEPREFIX})
  set_tests_properties(windows_wine_prefix_start PROPERTIES FIXTURES_SETUP wine_prefix
    LABELS windows TIMEOUT 300)
  set_tests_properties(windows_wine_prefix_stop PROPERTIES FIXTURES_CLEANUP wine_prefix
    LABELS windows TIMEOUT 60)
endfunction()

# A test executable run whole under Wine (one Wine process per executable, not per case).
function(add_wine_test name target)
  add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
  set_property(GLOBAL APPEND PROPERTY WINE_UNIT_TESTS ${name})
  set_tests_properties(${name} PROPERTIES LABELS windows FIXTURES_REQUIRED wine_prefix
    ENVIRONMENT "${WINE_TEST_ENVIRONMENT}" TIMEOUT 600)
endfunction()

# The real program under Wine on a private X server, driven and read like a user would.
function(add_windows_end_to_end_test)
  set(driver ${TOSSAROO_HOST_BUILD}/e2e/test_e2e_wine)
  add_test(NAME windows_e2e_game COMMAND ${driver} --gtest_brief=1)
  # After the unit tests: their Wine processes had no display, and the desktop of a prefix
  # belongs to the display of its first window.
  get_property(unit_tests GLOBAL PROPERTY WINE_UNIT_TESTS)
  set_tests_properties(windows_e2e_game PROPERTIES LABELS windows DEPENDS "${unit_tests}"
    FIXTURES_REQUIRED wine_prefix TIMEOUT 600
    ENVIRONMENT "WINEPREFIX=${TOSSAROO_WINEPREFIX};WINEDEBUG=-all;TOSSAROO_WINDOWS_EXE=$<TARGET_FILE:tossaroo>;TOSSAROO_LINUX_EXE=${TOSSAROO_HOST_BUILD}/tossaroo")
endfunction()
