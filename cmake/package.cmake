# The Debian package of the game (`cpack`, or `make package`): what installing puts under
# /usr, laid out as Debian keeps a game, its libraries' packages computed by dpkg-shlibdeps,
# the fonts the game draws with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tossaroo)
set(CPACK_PACKAGE_VENDOR "MARBECK Inc.")
set(CPACK_PACKAGE_CONTACT "Tossaroo <tossaroo@tossaroo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "basketball game played over the desktop")
# Lines of at most 79 characters, as package tools show them.
set(CPACK_PACKAGE_DESCRIPTION
  "Tossaroo has no game window: a ball and a net float over the other windows\n"
  "of the desktop. Grab the ball, swing it into the shot zone and let go, and it\n"
  "flies across the screen under gravity and wind, bounces off the floor and the\n"
  "screen edges and drops through the hoop for two or three points. Play freely,\n"
  "against the clock, to 21, for baskets in a row, with two players or with\n"
  "settings of your own. The menu is drawn inside the ball and keeps the ten best\n"
  "results of each standard game.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TOSSAROO_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries: the faces the menus and the ticker are drawn with, the sound library
# (loaded at the first sound) and fontconfig (loaded while font families are looked up), which
# dpkg-shlibdeps cannot see, and the opener of the game's web pages.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libasound2 (>= 1.0.16), libfontconfig1 (>= 2.11)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The package's copyright file and changelog, which Debian keeps in the documentation folder;
# the changelog is dated the day of the release, in the form Debian's tools read.
execute_process(COMMAND date -u -R -d "${TOSSAROO_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE TOSSAROO_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE date_status)
if(NOT date_status EQUAL 0)
  message(FATAL_ERROR "Cannot write the release date ${TOSSAROO_RELEASE_DATE} for the changelog")
endif()
set(CPACK_TOSSAROO_DOC_FILES ${CMAKE_BINARY_DIR}/package-doc)
configure_file(${CMAKE_SOURCE_DIR}/packaging/debian-changelog.in
  ${CPACK_TOSSAROO_DOC_FILES}/changelog @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/debian-copyright
  ${CPACK_TOSSAROO_DOC_FILES}/copyright COPYONLY)
# Run on the staged files: the program under games/, compressed manual pages, the documents.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/package_debian_layout.cmake)

include(CPack)
