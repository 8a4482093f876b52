# A Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME tirvalo)
set(CPACK_PACKAGE_VENDOR Tirvalo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tirvalo <tirvalo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Controller bytes for a rectangular pulse generator")
set(CPACK_PACKAGE_HOMEPAGE_URL https://example.org)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# Two packages: the window program (everything installed without a
# component) and tirvalo-cli, which needs no Qt.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified cli)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME tirvalo)
set(CPACK_DEBIAN_CLI_PACKAGE_NAME tirvalo-cli)
set(CPACK_DEBIAN_CLI_DESCRIPTION "Controller bytes for a rectangular pulse generator, from the command line")
# The libraries from each package's own binaries; for the window also the
# fonts its layout needs and Qt's Russian texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_RECOMMENDS "fonts-dejavu-core, xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
