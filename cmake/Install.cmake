# `cmake --install` and the Debian package: the game as a Linux desktop installs it. The layout is fixed, not taken
# from GNUInstallDirs, because the game finds its data as ../share/orvane from its own bin/ folder.
set(ORVANE_APP_ID org.orvane.DiceArena)
set(ORVANE_RELEASE_DATE 2026-12-25)  # of PROJECT_VERSION, for the AppStream release list

# The icon theme's pictures are drawn at build time by the game's own tool, so no binary copy of them can drift from
# the drawing code.
file(GLOB ICONGEN_SOURCES CONFIGURE_DEPENDS tools/icongen/*.cpp)
add_executable(orvane_icongen ${ICONGEN_SOURCES})
target_link_libraries(orvane_icongen PRIVATE orvane_platform)
target_compile_options(orvane_icongen PRIVATE -O2)  # it traces millions of rays on every build, Debug ones too
set(ORVANE_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icons/drawn
                   COMMAND ${CMAKE_COMMAND} -E rm -rf ${ORVANE_ICON_DIR}
                   COMMAND orvane_icongen ${ORVANE_ICON_DIR} ${ORVANE_APP_ID}
                   COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/icons/drawn
                   DEPENDS orvane_icongen
                   COMMENT "Drawing the game's icons")
add_custom_target(orvane_icons ALL DEPENDS ${CMAKE_BINARY_DIR}/icons/drawn)

# The manual page takes its options from the game's --help text.
file(GLOB MANPAGE_SOURCES CONFIGURE_DEPENDS tools/manpage/*.cpp)
add_executable(orvane_manpage ${MANPAGE_SOURCES})
target_link_libraries(orvane_manpage PRIVATE orvane_app)
set(ORVANE_MANPAGE ${CMAKE_BINARY_DIR}/man/orvane.6)
add_custom_command(OUTPUT ${ORVANE_MANPAGE}.gz
                   COMMAND orvane_manpage ${CMAKE_SOURCE_DIR}/packaging/orvane.6.in ${ORVANE_MANPAGE}
                   COMMAND gzip -9 -n -f -k ${ORVANE_MANPAGE}
                   DEPENDS orvane_manpage ${CMAKE_SOURCE_DIR}/packaging/orvane.6.in
                   COMMENT "Writing the manual page")
add_custom_target(orvane_man ALL DEPENDS ${ORVANE_MANPAGE}.gz)

configure_file(packaging/${ORVANE_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${ORVANE_APP_ID}.metainfo.xml @ONLY)

install(TARGETS orvane RUNTIME DESTINATION bin)
install(DIRECTORY resources/ DESTINATION share/orvane)
install(FILES packaging/${ORVANE_APP_ID}.desktop DESTINATION share/applications)
install(DIRECTORY ${ORVANE_ICON_DIR}/ DESTINATION share/icons/hicolor)
install(FILES ${CMAKE_BINARY_DIR}/${ORVANE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${ORVANE_MANPAGE}.gz DESTINATION share/man/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "Orvane Dice Arena developers")
set(CPACK_PACKAGE_CONTACT "Orvane Dice Arena developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D battle game played with dice")
set(CPACK_PACKAGE_DESCRIPTION "Two dicers face each other across an arena: throw dice that roll under real physics; \
the face that ends on top summons a monster or strengthens your monsters. Beat the opponent to advance a level.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the binary links are found by dpkg-shlibdeps; the font is read from its file, not linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
