// Under the address sanitizer's leak checker: the software GL driver (Mesa's llvmpipe, built on
// LLVM) keeps allocations of its own after the last window closes, and unloads itself so they
// cannot even be named. Keep its libraries loaded and leave their allocations out of the count;
// leaks anywhere else still fail the tests.
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

#include <initializer_list>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\n"
         "leak:libLLVM\n"
         "leak:libEGL_mesa.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:libglapi.so\n"
         "leak:libgbm.so\n";
}

namespace {

struct KeepGlDriverLoaded {
  KeepGlDriverLoaded() {
    for (const char* library : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libEGL_mesa.so.0", "libGLX_mesa.so.0",
                                "libglapi.so.0", "libgbm.so.1"})
      dlopen(library, RTLD_NOW | RTLD_NODELETE);
  }
} keepGlDriverLoaded;

}  // namespace
#endif
