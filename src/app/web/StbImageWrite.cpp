// The PNG writer behind the screenshot: the desktop links Debian's libstb for it, the
// browser build compiles stb's single header here.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
