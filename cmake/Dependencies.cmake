# Every library the game uses, found once. Debian package names are in
# tools/debian-packages.txt.
if(EMSCRIPTEN)  # the browser build has its own (cmake/WebDependencies.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)

# Bullet's own CONFIG file has broken relative paths on Debian; CMake's module works.
find_package(Bullet REQUIRED MODULE)
add_library(skylanes_bullet INTERFACE)
target_include_directories(skylanes_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(skylanes_bullet INTERFACE ${BULLET_LIBRARIES})

if(SKYLANES_TESTS)
  find_package(GTest REQUIRED)
endif()
if(SKYLANES_BENCH)
  find_package(benchmark REQUIRED)
endif()

# The windowed front end: window, GL, fonts, sound, pictures.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
# The window's title is written into its X11 properties directly (SDL 2 gets them wrong).
find_package(X11 REQUIRED)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
