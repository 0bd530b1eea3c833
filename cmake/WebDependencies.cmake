# The browser build's libraries, under the same target names as the desktop's: SDL2, its text
# and sound libraries, Bullet, SQLite, FriBidi and Cairo built for WebAssembly by
# tools/web/deps.sh into SKYLANES_WEB_DEPS; the header-only ones (JSON, GLM, spdlog with fmt,
# CLI11, stb) from the Debian packages the desktop build uses.
if(NOT SKYLANES_WEB_DEPS)
  message(FATAL_ERROR "SKYLANES_WEB_DEPS: the folder tools/web/deps.sh prints")
endif()
set(web_lib ${SKYLANES_WEB_DEPS}/lib)
set(web_include ${SKYLANES_WEB_DEPS}/include)

# Only the header-only libraries' own folders: the rest of /usr/include is the desktop's C library.
set(web_headers ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(dir nlohmann glm spdlog fmt CLI)
  file(CREATE_LINK /usr/include/${dir} ${web_headers}/${dir} SYMBOLIC)
endforeach()

function(web_library name)
  cmake_parse_arguments(W "" "" "LIBS;INCLUDES;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${W_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${W_LIBS}"
                                           INTERFACE_COMPILE_DEFINITIONS "${W_DEFINES}")
endfunction()

find_package(Threads REQUIRED)
web_library(nlohmann_json::nlohmann_json INCLUDES ${web_headers})
web_library(glm::glm INCLUDES ${web_headers})
web_library(spdlog::spdlog INCLUDES ${web_headers} DEFINES "SPDLOG_FMT_EXTERNAL;FMT_HEADER_ONLY")
web_library(CLI11::CLI11 INCLUDES ${web_headers})
web_library(PkgConfig::STB INCLUDES /usr/include/stb)
web_library(SQLite::SQLite3 INCLUDES ${web_include} LIBS ${web_lib}/libsqlite3.a)
web_library(SDL2::SDL2 INCLUDES ${web_include}/SDL2 LIBS ${web_lib}/libSDL2.a)
web_library(SDL2_ttf::SDL2_ttf INCLUDES ${web_include}/SDL2
            LIBS "${web_lib}/libSDL2_ttf.a;${web_lib}/libharfbuzz.a;${web_lib}/libfreetype.a")
web_library(SDL2_mixer::SDL2_mixer INCLUDES ${web_include}/SDL2 LIBS ${web_lib}/libSDL2_mixer.a)
web_library(PkgConfig::FRIBIDI INCLUDES ${web_include}/fribidi LIBS ${web_lib}/libfribidi.a DEFINES FRIBIDI_LIB_STATIC)
web_library(PkgConfig::CAIRO INCLUDES ${web_include}/cairo LIBS "${web_lib}/libcairo.a;${web_lib}/libpixman-1.a")
add_library(skylanes_bullet INTERFACE)
target_include_directories(skylanes_bullet SYSTEM INTERFACE ${web_include}/bullet)
target_link_libraries(skylanes_bullet INTERFACE ${web_lib}/libBulletDynamics.a ${web_lib}/libBulletCollision.a
                                                ${web_lib}/libLinearMath.a)
# WebGL 2 comes with the compiler; there is no fontconfig, X11 or GL loader in a page.
web_library(OpenGL::GL)
web_library(PkgConfig::EPOXY)
web_library(PkgConfig::FONTCONFIG)
web_library(X11::X11)
