# Installation and the Debian package (cpack -G DEB, see scripts/package).
include(GNUInstallDirs)

install(TARGETS rm7b-cps rm7b rm7b-radio-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rm7b-cps)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "RM7B CPS developers")
set(CPACK_PACKAGE_CONTACT "RM7B CPS developers <rm7b-cps@rm7b.org>")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming software for RM7B handheld radios")
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Reads the 4 KiB memory of RM7B handheld FM radios (VHF 136-174 MHz and
UHF 400-500 MHz) over a serial programming cable, edits the 128 channels
and the radio-wide settings in a Chinese or English desktop program
(rm7b-cps), writes the memory back and keeps copies in .chann files.

The rm7b command-line tool reads, writes and converts the same files;
rm7b ports lists the serial devices and whether you may open them.
rm7b-radio-sim serves a virtual radio on a pseudo-terminal.

To open the programming cable's port, add your user to the dialout group
(uucp on some systems), then log out and in again:
sudo usermod -aG dialout $USER")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
