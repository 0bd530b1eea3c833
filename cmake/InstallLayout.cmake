# Where `cmake --install` and the Debian package put the game: the program in games/ (Debian's
# place for games), its levels and texts in share/skylanes. The program finds them from its own
# folder by the relative path between the two, so any prefix, or a staged tree moved elsewhere,
# works without a setting.
include(GNUInstallDirs)
set(SKYLANES_INSTALL_GAMESDIR "games" CACHE PATH "Folder of the program, below the prefix")
set(SKYLANES_INSTALL_ASSETSDIR "${CMAKE_INSTALL_DATADIR}/skylanes" CACHE PATH
    "Folder of the game's levels and texts, below the prefix")
foreach(dir GAMESDIR ASSETSDIR)
  if(IS_ABSOLUTE "${SKYLANES_INSTALL_${dir}}")
    set(SKYLANES_INSTALL_FULL_${dir} "${SKYLANES_INSTALL_${dir}}")
  else()
    set(SKYLANES_INSTALL_FULL_${dir} "${CMAKE_INSTALL_PREFIX}/${SKYLANES_INSTALL_${dir}}")
  endif()
endforeach()
file(RELATIVE_PATH SKYLANES_ASSETS_FROM_PROGRAM "${SKYLANES_INSTALL_FULL_GAMESDIR}" "${SKYLANES_INSTALL_FULL_ASSETSDIR}")
