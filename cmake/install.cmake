# Installing the game under CMAKE_INSTALL_PREFIX (DESTDIR honoured): the program, its desktop
# entry, the icon at the theme's sizes, the software-centre metadata and the manual page.
# The `uninstall` target (or cmake -P uninstall.cmake) removes exactly those files again.
include(GNUInstallDirs)

# The site's address, where the game's own code keeps it (render/site_address.h).
file(STRINGS ${CMAKE_SOURCE_DIR}/render/site_address.h site_line REGEX "kSiteAddress = \"")
string(REGEX REPLACE ".*\"([^\"]*)\".*" "\\1" TOSSAROO_HOMEPAGE "${site_line}")

set(PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(DESKTOP_FILES_DIR ${CMAKE_BINARY_DIR}/desktop-files)
configure_file(${PACKAGING_DIR}/tossaroo.desktop.in
  ${DESKTOP_FILES_DIR}/${TOSSAROO_APP_ID}.desktop @ONLY)
configure_file(${PACKAGING_DIR}/tossaroo.metainfo.xml.in
  ${DESKTOP_FILES_DIR}/${TOSSAROO_APP_ID}.metainfo.xml @ONLY)
configure_file(${PACKAGING_DIR}/tossaroo.6.in ${DESKTOP_FILES_DIR}/tossaroo.6 @ONLY)

# Every installed file, relative to the prefix, for uninstalling.
set(TOSSAROO_INSTALLED_FILES)
macro(tossaroo_install_file source destination)
  install(FILES ${source} DESTINATION ${destination})
  get_filename_component(installed_name ${source} NAME)
  list(APPEND TOSSAROO_INSTALLED_FILES ${destination}/${installed_name})
endmacro()

install(TARGETS tossaroo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
list(APPEND TOSSAROO_INSTALLED_FILES ${CMAKE_INSTALL_BINDIR}/tossaroo)
tossaroo_install_file(${DESKTOP_FILES_DIR}/${TOSSAROO_APP_ID}.desktop
  ${CMAKE_INSTALL_DATAROOTDIR}/applications)
tossaroo_install_file(${DESKTOP_FILES_DIR}/${TOSSAROO_APP_ID}.metainfo.xml
  ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
tossaroo_install_file(${DESKTOP_FILES_DIR}/tossaroo.6 ${CMAKE_INSTALL_MANDIR}/man6)
foreach(icon IN LISTS APP_ICON_FILES)
  file(RELATIVE_PATH icon_in_theme ${APP_ICON_DIR} ${icon})
  get_filename_component(icon_folder ${icon_in_theme} DIRECTORY)
  tossaroo_install_file(${icon} ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${icon_folder})
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/cmake/uninstall.cmake.in ${CMAKE_BINARY_DIR}/uninstall.cmake
  @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/uninstall.cmake
  COMMENT "Removing the installed game" VERBATIM)
