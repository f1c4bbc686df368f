# Tests of what `cmake --install` and the Debian package deliver, run by ctest like the others.
target_compile_definitions(orvane_tests PRIVATE ORVANE_ICON_DIR="${ORVANE_ICON_DIR}" ORVANE_APP_ID="${ORVANE_APP_ID}")
add_dependencies(orvane_tests orvane_icons orvane_man)

set(PACKAGING_TESTS ${CMAKE_SOURCE_DIR}/tests/packaging)
add_test(NAME packaging.InstallLaysOutTheGame
         COMMAND ${PACKAGING_TESTS}/install_layout.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${ORVANE_APP_ID})
add_test(NAME packaging.DesktopCheckersAcceptTheInstall
         COMMAND ${PACKAGING_TESTS}/desktop_validate.sh ${CMAKE_BINARY_DIR} ${ORVANE_APP_ID})
set_tests_properties(packaging.DesktopCheckersAcceptTheInstall PROPERTIES SKIP_RETURN_CODE 77)

# The package is built once, in the build tree, and the next test unpacks it into a scratch root of its own.
set(PACKAGING_DEB_DIR ${CMAKE_BINARY_DIR}/packaging-test)
add_test(NAME packaging.DebianPackageBuilds COMMAND ${PACKAGING_TESTS}/deb_build.sh ${CMAKE_BINARY_DIR} ${PACKAGING_DEB_DIR})
set_tests_properties(packaging.DebianPackageBuilds PROPERTIES FIXTURES_SETUP orvane_deb)
add_test(NAME packaging.DebianPackagePlaysFromAScratchRoot
         COMMAND ${PACKAGING_TESTS}/deb_runs.sh ${PACKAGING_DEB_DIR} ${CMAKE_SOURCE_DIR})
set_tests_properties(packaging.DebianPackagePlaysFromAScratchRoot PROPERTIES FIXTURES_REQUIRED orvane_deb)
