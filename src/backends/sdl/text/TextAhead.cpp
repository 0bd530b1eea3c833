/*
 * One worker thread turns queued requests into bitmaps. The mutex guards the queue, both maps and
 * the stop flag, and the condition variable serves both directions: new work or a stop for the
 * worker, a finished bitmap for a caller waiting in take(). A finished key moves from asked_ to
 * made_ under one lock, so it is not lost in between.
 */
#include "backends/sdl/text/TextAhead.h"

namespace sky {

// thread_ is declared last, so the mutex, queue and maps exist before run() starts.
TextAhead::TextAhead(TextRasterizer::Fonts fonts) : fonts_(std::move(fonts)), thread_([this] { run(); }) {}

TextAhead::~TextAhead() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void TextAhead::ask(const std::string& key, const TextRequest& request, const Vec4& colour) {
  {
    std::lock_guard lock(mutex_);
    if (asked_.count(key) || made_.count(key)) return;
    asked_[key] = true;
    queue_.push_back({key, request, colour});
  }
  changed_.notify_all();
}

void TextAhead::warm(const std::vector<TextRequest>& requests) {
  {
    std::lock_guard lock(mutex_);
    for (const TextRequest& request : requests) queue_.push_back({{}, request, Vec4(1.0f), false});
  }
  changed_.notify_all();
}

bool TextAhead::asked(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return asked_.count(key) || made_.count(key);
}

std::optional<Bitmap> TextAhead::take(const std::string& key) {
  std::unique_lock lock(mutex_);
  // This also holds at once for a key that was never queued, which then finds nothing in made_.
  changed_.wait(lock, [&] { return !asked_.count(key); });
  const auto it = made_.find(key);
  if (it == made_.end()) return std::nullopt;
  Bitmap bitmap = std::move(it->second);
  made_.erase(it);
  return bitmap;
}

std::size_t TextAhead::madeCount() const {
  std::lock_guard lock(mutex_);
  return made_.size();
}

std::vector<std::pair<std::string, Bitmap>> TextAhead::takeMade() {
  std::lock_guard lock(mutex_);
  std::vector<std::pair<std::string, Bitmap>> out;
  for (auto& [key, bitmap] : made_) out.emplace_back(key, std::move(bitmap));
  made_.clear();
  return out;
}

void TextAhead::run() {
  // Its own font handles, opened and closed on this thread; it keeps nothing it made.
  TextRasterizer text({}, fonts_, 1);
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    // Layout runs unlocked, so callers can queue and collect meanwhile; the key stays in asked_.
    lock.unlock();
    Bitmap bitmap = text.make(job.request, job.colour);
    lock.lock();
    // Warm-up jobs have no entry in asked_, so nobody waits for them.
    if (!job.keep) continue;
    made_[job.key] = std::move(bitmap);
    asked_.erase(job.key);
    changed_.notify_all();
  }
}

}  // namespace sky
