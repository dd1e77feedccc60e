# `make package`: a Debian package of everything `cmake --install` puts in place.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marvesto)
set(CPACK_PACKAGE_VENDOR Marvesto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Marvesto <team@marvesto.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "parameter block for PIC16F676/688 voltmeter firmware")
set(CPACK_PACKAGE_DESCRIPTION
    "Marvesto works out the 24-byte parameter block for the firmware of a
home-built digital voltmeter on a PIC16F676 (firmware 4) or PIC16F688
(firmware 5), from the conversion formula, the display update period, the
blink range and the rounding options. The window is in Russian.
.
The block goes to the clipboard, to a text file, to an Intel HEX file of the
data EEPROM, or into a copy of a firmware hex file for the PIC programmer; a
block is read back from such files. A meter that reads a little off is
calibrated from its readings against a trusted meter. The command-line tool
marvesto-cli does the same from a shell or a build script.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

# A package installs into /usr whatever `make install` defaults to.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MARVESTO_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins, its SVG image plugin and its Russian texts at run time, where
# dpkg-shlibdeps cannot see them; without the platform plugins the window cannot open, without the
# SVG one a pixel ratio not rendered at build time gets the nearest rendering scaled, and without
# the texts its dialogs speak English.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, qt6-translations-l10n")

include(CPack)
