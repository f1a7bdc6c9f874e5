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

# The release day as Debian's changelog writes a date ("Tue, 22 Dec 2026 12:00:00 +0000"),
# worked out here (Sakamoto's weekday rule) so that configuring needs no date program.
function(debian_changelog_date iso_date out)
  if(NOT iso_date MATCHES "^([0-9][0-9][0-9][0-9])-0?([1-9][0-9]?)-0?([1-9][0-9]?)$")
    message(FATAL_ERROR "The release date ${iso_date} is not YYYY-MM-DD")
  endif()
  set(year ${CMAKE_MATCH_1})
  set(month ${CMAKE_MATCH_2})
  set(day ${CMAKE_MATCH_3})
  set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET month_offsets ${index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  list(GET months ${index} month_name)
  if(day LESS 10)
    set(day 0${day})
  endif()
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

# The package's copyright file and changelog, which Debian keeps in the documentation folder;
# the changelog is dated the day of the release.
debian_changelog_date(${TOSSAROO_RELEASE_DATE} TOSSAROO_CHANGELOG_DATE)
set(CPACK_TOSSAROO_DOC_FILES ${CMAKE_BINARY_DIR}/package-doc)
configure_file(${CMAKE_SOURCE_DIR}/packaging/debian-changelog.in
  ${CPACK_TOSSAROO_DOC_FILES}/changelog @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/debian-copyright
  ${CPACK_TOSSAROO_DOC_FILES}/copyright COPYONLY)
# Run on the staged files: the program under games/, compressed manual pages, the documents.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/package_debian_layout.cmake)

include(CPack)
