/*
 * Converts window titles from UTF-8 to Latin-1 and stores them as X11 window properties. The
 * writer sets _NET_WM_NAME first, then lets the converter's result decide the type and bytes of
 * WM_NAME. Without SDL's X11 driver the writer does nothing, while the converter still works.
 */
#include "backends/sdl/X11WindowTitle.h"

#include <utility>

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace sky {

bool toLatin1(const std::string& title, std::string& latin1) {
  std::string out;
  for (std::size_t i = 0; i < title.size(); ++i) {
    const auto lead = static_cast<unsigned char>(title[i]);
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      continue;
    }
    // U+0080 to U+00FF are the two-byte sequences led by 0xC2 and 0xC3.
    if ((lead != 0xC2 && lead != 0xC3) || i + 1 >= title.size()) {
      latin1.clear();
      return false;
    }
    const auto next = static_cast<unsigned char>(title[++i]);
    if ((next & 0xC0) != 0x80) {
      latin1.clear();
      return false;
    }
    // The lead byte's low two bits become the top two bits of the result: "é" is C3 A9, so 0xC0 |
    // 0x29 gives 0xE9.
    out.push_back(static_cast<char>(((lead & 0x03) << 6) | (next & 0x3F)));
  }
  latin1 = std::move(out);
  return true;
}

void writeX11WindowTitle(SDL_Window* window, const std::string& title) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL reads this version to know the struct's layout, so it must be filled in before the query.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  const ::Window xwindow = info.info.x11.window;
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  auto write = [&](Atom property, Atom type, const std::string& bytes) {
    XChangeProperty(display, xwindow, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  };
  write(XInternAtom(display, "_NET_WM_NAME", False), utf8, title);
  std::string latin1;
  if (toLatin1(title, latin1))
    write(XA_WM_NAME, XA_STRING, latin1);
  else
    write(XA_WM_NAME, utf8, title);
  // Xlib only queues the property changes; without a flush they could wait until something else
  // sends the queue.
  XFlush(display);
#else
  (void)window;
  (void)title;
#endif
}

}  // namespace sky
