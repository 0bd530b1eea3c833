// The window's title as X11 window managers and tools (xprop) read it: the same text in
// _NET_WM_NAME (UTF-8) and in WM_NAME (Latin-1 when the title fits it, else UTF-8), for a
// title in any of the game's languages. The window part runs this test binary again in a
// virtual X display (xvfb-run); SDL's offscreen driver has no window properties.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "backends/sdl/SdlWindow.h"
#include "backends/sdl/X11WindowTitle.h"

namespace sky {
namespace {

namespace fs = std::filesystem;

constexpr const char* kChild = "SKYLANES_X11_TITLE_CHILD";

// Latin-1 bytes as UTF-8.
std::string fromLatin1(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// A text property of a window as UTF-8, by its type: STRING is Latin-1, UTF8_STRING itself.
// Anything else (or no property) reads as a description that matches no title.
std::string readName(Display* display, ::Window window, const char* property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 4096, False, AnyPropertyType,
                         &type, &format, &count, &after, &data) != Success ||
      !data)
    return std::string("<no ") + property + ">";
  const std::string bytes(reinterpret_cast<const char*>(data), count);
  XFree(data);
  if (type == XA_STRING) return fromLatin1(bytes);
  if (type == XInternAtom(display, "UTF8_STRING", False)) return bytes;
  char* name = XGetAtomName(display, type);
  const std::string described = std::string("<") + property + " of type " + (name ? name : "?") + ">";
  if (name) XFree(name);
  return described;
}

TEST(WindowTitleX11, LatinOneHoldsOnlyTheFirstTwoHundredAndFiftySixCharacters) {
  const struct {
    const char* utf8;
    bool fits;
    const char* latin1;
  } cases[] = {{"Skylanes", true, "Skylanes"},
               {"Skylanes \xE2\x80\x94 N\xC3\xADvel 4", false, ""},  // the em dash has no Latin-1 byte
               {"N\xC3\xADvel", true, "N\xEDvel"},
               {"\xC2\xA0\xC3\xBF", true, "\xA0\xFF"},
               {"\xE5\xA4\xA9", false, ""},  // Chinese
               {"N\xC3", false, ""},         // cut in the middle of a character
               {"\xC3(", false, ""}};
  for (const auto& c : cases) {
    std::string out = "left over";
    EXPECT_EQ(toLatin1(c.utf8, out), c.fits) << c.utf8;
    EXPECT_EQ(out, c.fits ? c.latin1 : "") << c.utf8;
  }
}

TEST(WindowTitleX11, BothNamePropertiesCarryTheTitleInEveryLanguage) {
  if (!std::getenv(kChild)) {
    // This test again, in a virtual X display with SDL's X11 driver.
    ASSERT_EQ(std::system("command -v xvfb-run >/dev/null"), 0) << "xvfb-run is missing (Debian package xvfb)";
    const fs::path out = fs::temp_directory_path() / ("skylanes-x11-title-" + std::to_string(::getpid()) + ".txt");
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string command = std::string("env ") + kChild +
                                "=1 SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 xvfb-run -a " + self +
                                " --gtest_filter=WindowTitleX11.BothNamePropertiesCarryTheTitleInEveryLanguage > " +
                                out.string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::stringstream shown;
    shown << std::ifstream(out).rdbuf();
    fs::remove(out);
    EXPECT_EQ(status, 0) << shown.str();
    return;
  }
  SdlWindow::Settings settings;
  settings.width = 360;
  settings.height = 480;
  std::string error;
  std::unique_ptr<SdlWindow> window = SdlWindow::open(settings, error);
  ASSERT_NE(window, nullptr) << error;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(window->handle(), &info));
  ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
  Display* reader = XOpenDisplay(nullptr);  // another client, as a window manager is
  ASSERT_NE(reader, nullptr);
  for (const char* title : {"Skylanes \xE2\x80\x94 Level 9", "\xE5\xA4\xA9\xE7\xA9\xBA\xE8\x88\xAA\xE7\xBA\xBF "
                                                            "\xE2\x80\x94 \xE5\x85\xB3\xE5\x8D\xA1 4",
                            "\xD8\xAF\xD8\xB1\xD9\x88\xD8\xA8 \xD8\xA7\xD9\x84\xD8\xB3\xD9\x85\xD8\xA7\xD8\xA1",
                            "N\xC3\xADvel 4", "Skylanes"}) {
    window->setTitle(title);
    XSync(info.info.x11.display, False);  // the game's requests done before the reader asks
    EXPECT_EQ(readName(reader, info.info.x11.window, "_NET_WM_NAME"), title);
    EXPECT_EQ(readName(reader, info.info.x11.window, "WM_NAME"), title);
  }
  XCloseDisplay(reader);
}

}  // namespace
}  // namespace sky
