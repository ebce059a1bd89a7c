# Debian packages by CPack (scripts/package.sh): `vuna` with the desktop programs and `vuna-cli` with the
# command-line tool alone, so that a server installs the tool without the desktop stack.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vuna)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The vuna developers")
set(CPACK_PACKAGE_CONTACT "The vuna developers <vuna@localhost>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli)
if(VUNA_WITH_QT)
  list(APPEND CPACK_COMPONENTS_ALL desktop)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link come from their ELF dependencies; what they load at run time is named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS OFF)

set(CPACK_DEBIAN_CLI_PACKAGE_NAME vuna-cli)
set(CPACK_DEBIAN_CLI_PACKAGE_SECTION utils)
# The first line is the package's synopsis, the rest its long description.
set(CPACK_DEBIAN_CLI_DESCRIPTION "command-line tool for the 13-match football pools
vuna reduces forecast sheets to ticket lines, checks lists against results and
prints the results analysis figures, without a window.")

set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME vuna)
# The platform plugin, the multimedia backend's codecs, the Japanese font and xdg-open are loaded or
# started at run time, so no library dependency names them.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic, xdg-utils")
set(CPACK_DEBIAN_DESKTOP_PACKAGE_RECOMMENDS "vuna-cli")
set(CPACK_DEBIAN_DESKTOP_DESCRIPTION "forecast and results analysis programs for the 13-match football pools
vunap marks a forecast sheet, reduces it to ticket lines by stored reduction
systems or search procedures, checks wins and prints lists and mark sheets.
vunac analyses the results history: past matches, club records, rankings,
prediction rules and prizes. The screens are in Japanese.")

include(CPack)
