# cpack -G DEB: one binary package of everything installed. Configure with
# -DCMAKE_INSTALL_PREFIX=/usr, as Debian installs there (scripts/package does).
set(CPACK_PACKAGE_NAME biorhythm)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draw biorhythm curves around a forecast day")
set(CPACK_PACKAGE_DESCRIPTION "\
Biorhythm computes and draws the body (23 days), feeling (28 days) and
intellect (33 days) curves of a birthday around a forecast day. It overlays a
partner's curves and rates the harmony of two birthdays, converts Korean lunar
birthdays of 1900 to 2000 to solar dates, keeps a list of ten stored
birthdays, shows day advice and help pages in Korean, and prints a one-page
chart to PDF or to a CUPS printer.
.
It is a Windows 3.1-style program with several curve windows in one frame.")
set(CPACK_PACKAGE_CONTACT "${MAINTAINER}")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries from dpkg-shlibdeps; by hand the two that printing loads when it first
# needs them, which dpkg-shlibdeps cannot see, and the faces the layer draws Latin text with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcairo2, libcups2, fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_GENERATOR DEB)
include(CPack)
