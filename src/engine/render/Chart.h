// A chart as plain data, for a picture painter to draw: a title, one label per column and
// panels stacked top to bottom, each one value per column (NaN: no value there).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sky {

struct ChartPanel {
  std::string title;        // says what the values are, with their unit
  std::vector<double> values;
  bool logScale = false;    // values > 0, drawn on a scale of powers of ten
  std::uint32_t colour = 0x3A7BD5;  // 0xRRGGBB
  std::string noValue;      // the legend of columns without a value ("" to say nothing)
};

struct Chart {
  std::string title;
  std::vector<std::string> columns;
  std::vector<ChartPanel> panels;
};

}  // namespace sky
