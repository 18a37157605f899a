# A desktop install: the program, its menu entry, its icon in the hicolor theme and its AppStream
# metadata; `cpack` in the build folder turns that into snake_<version>_<arch>.deb.
include(GNUInstallDirs)

# The icon is drawn at each size rather than scaled from one picture, so small sizes stay sharp.
set(SNAKE_ICON_SIZES 16 24 32 48 64 128 256)
set(SNAKE_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
# snake_make_icons, the tool that draws it, is defined with the pictures (shell/CMakeLists.txt).
set(snake_icon_files)
foreach(size IN LISTS SNAKE_ICON_SIZES)
  list(APPEND snake_icon_files ${SNAKE_ICON_DIR}/${size}x${size}/apps/snake.png)
endforeach()
add_custom_command(OUTPUT ${snake_icon_files}
  COMMAND snake_make_icons ${SNAKE_ICON_DIR} ${SNAKE_ICON_SIZES}
  DEPENDS snake_make_icons
  COMMENT "Drawing the program icon for the hicolor theme")
add_custom_target(snake_icons ALL DEPENDS ${snake_icon_files})

install(DIRECTORY ${SNAKE_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/snake.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/io.github.snake_game.snake.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME snake)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: steer a growing snake to its food")
set(CPACK_PACKAGE_DESCRIPTION
    "Steer the snake with the arrow keys and eat the food; each meal makes it longer, and the walls and its own body end the game. Sizes, amount of food and speed are options; the ten best scores are kept.")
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
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
include(CPack)

if(SNAKE_BUILD_TESTS)
  add_test(NAME Packaging.InstallHasValidDesktopFiles
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check-install.sh ${CMAKE_BINARY_DIR} ${SNAKE_ICON_SIZES})
  set_tests_properties(Packaging.InstallHasValidDesktopFiles PROPERTIES SKIP_RETURN_CODE 77)
endif()
