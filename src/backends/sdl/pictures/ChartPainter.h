// Draws a Chart as a PNG picture with Cairo: each panel a row of bars over the columns,
// with its own scale, grid lines and labels.
#pragma once

#include <string>

#include "engine/render/Chart.h"

namespace sky {

class ChartPainter {
 public:
  // False, with a one-line `error`, when the picture cannot be written.
  static bool writePng(const Chart& chart, const std::string& path, std::string* error = nullptr);
};

}  // namespace sky
