// Makes the pictures and label texts of every canvas now on screen before the first frame
// is drawn, so that it finds them made. The windowed program runs it on the thread that
// builds the game while the window opens.
#pragma once

namespace sky {

class PictureSource;
class TextSource;
class World;

// Asks `pictures` and `text` (either may be null) for what the canvases of `world` show, as
// the renderer will ask for it. Nothing of the world changes but its canvases' layout.
void prefetchInterface(World& world, PictureSource* pictures, TextSource* text);

}  // namespace sky
