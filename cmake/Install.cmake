# What `cmake --install` puts where (cmake/InstallLayout.cmake names the folders), and the
# Debian package CPack makes of it (tools/package.sh). Made when the program is built: the
# manual page from the program's own option table, the icons from its plane picture.

# Who ships the game, where it lives and under what terms; placeholders until it has a home.
set(SKYLANES_APP_ID "invalid.skylanes.Skylanes" CACHE STRING
    "Reverse-domain name of the desktop entry, icon and AppStream component")
set(SKYLANES_HOMEPAGE "https://skylanes.invalid/" CACHE STRING "The game's home page")
set(SKYLANES_SCREENSHOTS_URL "https://skylanes.invalid/screenshots" CACHE STRING
    "Where the files of docs/screenshots are published, for the AppStream metadata")
set(SKYLANES_CONTACT_EMAIL "dev@skylanes.invalid" CACHE STRING "The developers' address")
set(SKYLANES_MAINTAINER "Skylanes developers <${SKYLANES_CONTACT_EMAIL}>" CACHE STRING
    "Maintainer of the Debian package")
set(SKYLANES_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX name of the game's licence")
set(SKYLANES_LICENSE_TEXT "all rights reserved; no licence to copy or change the game has been granted yet."
    CACHE STRING "The licence as the package's copyright file states it")

# Folders as Debian wants them, whatever the umask of the one installing.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The program, its levels and texts.
install(TARGETS skylanes RUNTIME DESTINATION ${SKYLANES_INSTALL_GAMESDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${SKYLANES_INSTALL_ASSETSDIR})

# skylanes.6 from --man-page, which writes the same option table --help prints.
set(SKYLANES_MAN_PAGE ${CMAKE_BINARY_DIR}/dist/skylanes.6)
add_custom_command(OUTPUT ${SKYLANES_MAN_PAGE} ${SKYLANES_MAN_PAGE}.gz
  COMMAND $<TARGET_FILE:skylanes> --man-page > ${SKYLANES_MAN_PAGE}
  COMMAND gzip -9nkf ${SKYLANES_MAN_PAGE}
  DEPENDS skylanes VERBATIM)
add_custom_target(skylanes_man_page ALL DEPENDS ${SKYLANES_MAN_PAGE})
install(FILES ${SKYLANES_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The hicolor icons, painted from the plane picture the window shows as its icon.
set(SKYLANES_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(icon_files "")
foreach(size IN LISTS SKYLANES_ICON_SIZES)
  list(APPEND icon_files ${CMAKE_BINARY_DIR}/dist/icons/hicolor/${size}x${size}/apps/${SKYLANES_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND skylanes-icons ${CMAKE_BINARY_DIR}/dist/icons ${SKYLANES_APP_ID} ${SKYLANES_ICON_SIZES}
  DEPENDS skylanes-icons VERBATIM)
add_custom_target(skylanes_icons ALL DEPENDS ${icon_files})
install(DIRECTORY ${CMAKE_BINARY_DIR}/dist/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The menu entry and the AppStream metadata, with screenshots named from docs/screenshots.
set(SKYLANES_SCREENSHOTS
    "layout-1280x720.png~The first level in a 16:9 window"
    "hints-english.png~The first level's hints on a phone-shaped window"
    "level-100.png~The last level: four planes, a drone, the cannon, a saucer, pillars and a cloud"
    "shop-page0.png~The skin shop"
    "gift-open.png~Gift boxes opened after a win with three keys")
set(SKYLANES_METAINFO_SCREENSHOTS "")
set(kind " type=\"default\"")
foreach(entry IN LISTS SKYLANES_SCREENSHOTS)
  string(REPLACE "~" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 1 caption)
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/docs/screenshots/${file})
    message(FATAL_ERROR "The AppStream metadata names docs/screenshots/${file}, which is not there")
  endif()
  string(APPEND SKYLANES_METAINFO_SCREENSHOTS
         "    <screenshot${kind}>\n      <caption>${caption}</caption>\n"
         "      <image type=\"source\">${SKYLANES_SCREENSHOTS_URL}/${file}</image>\n    </screenshot>\n")
  set(kind "")
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/dist/skylanes.desktop.in ${CMAKE_BINARY_DIR}/dist/${SKYLANES_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/dist/skylanes.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/dist/${SKYLANES_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${SKYLANES_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/${SKYLANES_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The package's own documents: copyright and changelog, as Debian keeps them.
execute_process(COMMAND date -u -R -d "${SKYLANES_RELEASE_DATE} 12:00:00"
  OUTPUT_VARIABLE SKYLANES_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(SUBSTRING "${SKYLANES_RELEASE_DATE}" 0 4 SKYLANES_COPYRIGHT_YEARS)
# The header-only libraries compiled into the program carry their notices along with it.
set(SKYLANES_HEADER_LIBRARIES "nlohmann-json (nlohmann-json3-dev), GLM (libglm-dev), CLI11 (libcli11-dev)")
set(SKYLANES_HEADER_NOTICES "")
foreach(package nlohmann-json3-dev libglm-dev libcli11-dev)
  set(notice /usr/share/doc/${package}/copyright)
  if(EXISTS ${notice})
    file(READ ${notice} text)
  else()
    message(WARNING "${notice} is missing, so the package's copyright file only names ${package}")
    set(text "(the notice was not found when this was built: see the ${package} package)\n")
  endif()
  string(APPEND SKYLANES_HEADER_NOTICES "\n-------- ${package} --------\n\n${text}")
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/dist/copyright.in ${CMAKE_BINARY_DIR}/dist/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/dist/changelog.in ${CMAKE_BINARY_DIR}/dist/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/changelog.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/dist/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/dist/changelog VERBATIM)
add_custom_target(skylanes_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/dist/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/dist/copyright ${CMAKE_BINARY_DIR}/dist/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/skylanes)

include(cmake/Package.cmake)
