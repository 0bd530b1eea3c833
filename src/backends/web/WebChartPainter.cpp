// `levels curve` is a desktop tool: the browser build has no PNG writer in its Cairo.
#include "backends/sdl/pictures/ChartPainter.h"

namespace sky {

bool ChartPainter::writePng(const Chart&, const std::string&, std::string* error) {
  if (error) *error = "level charts are drawn by the desktop program only";
  return false;
}

}  // namespace sky
