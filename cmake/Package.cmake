# The Debian package: `cpack -G DEB` in the build folder (tools/package.sh) makes
# skylanes_<version>_<arch>.deb of what cmake/Install.cmake installs, below /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skylanes)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${SKYLANES_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SKYLANES_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SKYLANES_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-finger puzzle game: draw each plane's path to its landing strip")
# Lines of at most 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION [[
Touch a plane, drag a path to the landing strip of its colour, lift the
finger, and every plane, drone and missile flies its path at once. Land them
all to win: any crash breaks apart in slow motion. A hundred levels, skins for
the planes, gift boxes and daily missions, in English, Portuguese, Indonesian,
Arabic and Chinese.]])
# The shared libraries the program links, found by dpkg-shlibdeps; besides them what is opened
# by name at run time (OpenGL by SDL and epoxy, the sound mixer) and the fonts it draws with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libsdl2-mixer-2.0-0, fonts-dejavu-core, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
