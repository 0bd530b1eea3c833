// Draws a world with OpenGL: meshes lit by one sun, soft ground shadows under whatever
// casts them, line ribbons, particles, then the interface on top, and over it what each
// overlay camera sees of its own objects, inside its interface item. The windowed runner
// draws once a display frame; FrameDrawer draws at the end of every frame of a world.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>


namespace sky {

class PictureSource;
class TextSource;
class World;

class GlRenderer {
 public:
  // What the last frame drew, for tests and benchmarks.
  struct Stats {
    int meshes = 0;       // mesh renderers drawn
    int shadows = 0;      // ground shadows
    int lines = 0;        // line renderers with points
    int particles = 0;    // live particles
    int interface = 0;    // interface pictures and labels
    int overlays = 0;     // overlay cameras drawn over the interface
    int overlayMeshes = 0;  // mesh renderers those drew
    bool camera = false;  // a main camera was found
  };

  // Needs the window's GL 3.3 context current. `windowSamples` is the window's multisample
  // count: with none, the renderer draws into its own multisampled buffer for smooth edges.
  // `programFolder` keeps the linked shader programs between runs (empty: compiled each time).
  GlRenderer(int drawableWidth, int drawableHeight, int windowSamples, const std::filesystem::path& programFolder = {});
  ~GlRenderer();

  // The size in pixels of what it draws into (the window's drawable size).
  void setDrawableSize(int width, int height);
  void setPictureSource(PictureSource* source);
  // Textures of these pictures are made ahead, one a frame (see GlInterfacePainter).
  void warmPictures(const std::vector<std::string>& names);
  void setTextSource(TextSource* source);
  // Lets the text source start making the labels the world's canvases show now, before the
  // frame that draws them (draw() does it first thing too). The runner calls it right after
  // a step that loaded a scene, so the new scene's labels are made during its start steps.
  void prefetchLabels(World& world);
  // The height of the ground that shadows fall on (world y).
  void setGroundHeight(float y);
  // true: the sky is drawn first under the whole field, covered or not, as it once was (the
  // same picture, more work); for benchmarks that compare the two draw lists.
  void setSkyUnderEverything(bool on);

  // Shakes the camera for `seconds` of real time (a vibration on a desktop).
  void shake(float seconds);
  bool shaking() const;

  // Draws `world` as its main camera sees it.
  void draw(World& world);
  const Stats& stats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sky
