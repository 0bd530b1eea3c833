# The browser build (emcmake, the web preset): threads (every object compiled for shared memory),
# C++ exceptions, and the C++20 headers libc++ 13 lacks.
add_compile_options(-pthread -fexceptions -Wno-deprecated-experimental-coroutine
                    -Wno-unused-private-field)  # clang warns where g++ does not
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-include)
add_link_options(-pthread -fexceptions)
