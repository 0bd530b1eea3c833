// The skin shop's screen in the level scene: "SkinPanel" with the shop controller and its
// hidden panel "Plane" (two pages of nine skins, the page dots, the unlock buttons, the
// mask), and "ShopPlaneModel", the 3D preview of the chosen skin drawn inside the panel.
#pragma once

namespace sky {

class Canvas;
class GameObject;
class World;

void buildShopPanel(World& world, GameObject& canvasRoot, Canvas& canvas);

}  // namespace sky
