// The PNG writer the screenshots use: Debian's libstb holds it for the desktop; the browser
// build compiles it here from the same header.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
