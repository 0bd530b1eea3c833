// Labels laid out on a thread of its own, with its own text rasteriser and font handles, so
// that a screen's new labels are made while the frame that shows them draws its field.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backends/sdl/text/TextRasterizer.h"
#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/TextRequest.h"

namespace sky {

class TextAhead {
 public:
  explicit TextAhead(TextRasterizer::Fonts fonts);
  ~TextAhead();  // waits for the label being made, drops the rest
  TextAhead(const TextAhead&) = delete;
  TextAhead& operator=(const TextAhead&) = delete;

  // Queues `request` in `colour` under `key` unless it is queued or made already. Queued
  // labels are made one at a time, in the order asked.
  void ask(const std::string& key, const TextRequest& request, const Vec4& colour);
  // Makes these and throws them away: opens the fonts they need and shapes with them once
  // (the first use of a font costs about half a millisecond), before anything is asked for.
  void warm(const std::vector<TextRequest>& requests);
  // Whether `key` was asked for and not taken yet.
  bool asked(const std::string& key) const;
  // The bitmap of `key` (waiting for it if it is still queued or being made), or nothing
  // when it was never asked for. Taking it forgets it.
  std::optional<Bitmap> take(const std::string& key);
  // How many are made and not taken yet.
  std::size_t madeCount() const;
  // Every bitmap made and not taken yet, forgotten here.
  std::vector<std::pair<std::string, Bitmap>> takeMade();

 private:
  struct Job {
    std::string key;
    TextRequest request;
    Vec4 colour;
    bool keep = true;
  };
  void run();

  TextRasterizer::Fonts fonts_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> queue_;
  std::map<std::string, bool> asked_;  // queued or being made
  std::map<std::string, Bitmap> made_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace sky
