# The Debian package of the game (`cpack`, or `make package`): what installing puts under
# /usr, its libraries' packages computed by dpkg-shlibdeps, the fonts the game draws with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tossaroo)
set(CPACK_PACKAGE_VENDOR "MARBECK Inc.")
set(CPACK_PACKAGE_CONTACT "Tossaroo <tossaroo@tossaroo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "basketball game played over the desktop")
set(CPACK_PACKAGE_DESCRIPTION
  "Tossaroo has no game window: a ball and a net float over the other windows of the\n"
  "desktop. Grab the ball, swing it into the shot zone and let go, and it flies across\n"
  "the screen under gravity and wind, bounces off the floor and the screen edges and\n"
  "drops through the hoop for two or three points. Play freely, against the clock, to\n"
  "21, for baskets in a row, with two players or with settings of your own. The menu\n"
  "is drawn inside the ball and keeps the ten best results of each standard game.")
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
# Debian keeps manual pages compressed.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/package_compress_manual.cmake)

include(CPack)
