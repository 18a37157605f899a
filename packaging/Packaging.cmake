# A desktop install: the program, its menu entry, its icon in the hicolor theme, its AppStream metadata,
# its manual page, licence and changelog; `cpack` in the build folder turns that into
# snake_<version>_<arch>.deb, which packaging/lint-package.sh checks with lintian.
include(GNUInstallDirs)

# Games go to games/ beside bin/ (/usr/games in a package, /usr/local/games by default), as Debian asks.
set(SNAKE_INSTALL_GAMESDIR games CACHE STRING "Where the program is installed, relative to the prefix")
install(TARGETS snake RUNTIME DESTINATION ${SNAKE_INSTALL_GAMESDIR})

# The icon in the hicolor theme: data/icons/hicolor/ holds a PNG at each of these sizes, each drawn for
# its size so small ones stay sharp, and the SVG they come from.
set(SNAKE_ICON_SIZES 16 24 32 48 64 128 256)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/icons/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
# The menu entry names the program by its full installed path, known only when installing: the prefix
# can be given then (cmake --install --prefix), and cpack installs with its own.
set(SNAKE_DESKTOP_FILE ${CMAKE_BINARY_DIR}/packaging/snake.desktop)
install(CODE "
  set(SNAKE_EXEC \"\${CMAKE_INSTALL_PREFIX}/${SNAKE_INSTALL_GAMESDIR}/snake\")
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/snake.desktop.in\" \"${SNAKE_DESKTOP_FILE}\" @ONLY)")
install(FILES ${SNAKE_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/io.github.snake_game.snake.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page with this version in its footer, and the changelog, compressed as Debian wants them
# (gzip -n: no name or time stamp, so the same sources give the same package).
set(SNAKE_MAN_PAGE ${CMAKE_BINARY_DIR}/packaging/snake.6)
configure_file(${CMAKE_CURRENT_LIST_DIR}/snake.6 ${SNAKE_MAN_PAGE} @ONLY)
add_custom_command(OUTPUT ${SNAKE_MAN_PAGE}.gz
  COMMAND gzip -9nkf ${SNAKE_MAN_PAGE}
  DEPENDS ${SNAKE_MAN_PAGE}
  COMMENT "Compressing the manual page")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9n -c ${CMAKE_CURRENT_LIST_DIR}/changelog > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(snake_docs ALL DEPENDS ${SNAKE_MAN_PAGE}.gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${SNAKE_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The copyright file says what LICENSE says, in the form Debian's tools read.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/snake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME snake)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: steer a growing snake to its food")
# Lines of the long description stay within 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Steer the snake with the arrow keys and eat the food; each meal makes it"
  "longer, and the walls and its own body end the game. Sizes, amount of food"
  "and speed are options; the ten best scores are kept.")
# The install runs with the package's own prefix and a staging DESTDIR, so the menu entry gets the path
# the program has once the package is installed.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(SNAKE_DEB_MAINTAINER "Snake developers <snake@example.invalid>" CACHE STRING
    "The Maintainer field of the .deb")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SNAKE_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the X11 platform plugin is loaded at run time, so it is named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The bell on Wayland opens libcanberra and dconf at run time (shell/EventSound.cpp), out of
# dpkg-shlibdeps' sight, so they are named here (lint-package.sh checks it). Recommended, not required:
# the game plays without them, on X11 it never uses them, and on Wayland it then only lacks the bell,
# which it says once on stderr.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-liberation, qt6-translations-l10n, libcanberra0, libcanberra-pulse, libdconf1")
include(CPack)

if(SNAKE_BUILD_TESTS)
  add_test(NAME Packaging.InstallHasValidDesktopFiles
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check-install.sh ${CMAKE_BINARY_DIR} ${SNAKE_ICON_SIZES})
  set_tests_properties(Packaging.InstallHasValidDesktopFiles PROPERTIES SKIP_RETURN_CODE 77)
endif()
