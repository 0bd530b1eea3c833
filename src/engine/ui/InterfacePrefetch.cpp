/*
 * Walks each canvas's draw list, skips items that are not visible and requests the active picture
 * of an Image or the text of a Text, discarding what the calls return.
 */
#include "engine/ui/InterfacePrefetch.h"

#include "engine/core/World.h"
#include "engine/render/PictureSource.h"
#include "engine/render/TextSource.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LabelRequest.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"

namespace sky {

void prefetchInterface(World& world, PictureSource* pictures, TextSource* text) {
  for (UiCanvas* canvas : world.events().canvases()) {
    for (const DrawItem& item : canvas->drawList()) {
      if (!item.visible()) continue;
      if (const auto* img = dynamic_cast<const Image*>(item.graphic); img && pictures) {
        if (!img->activeSprite().empty()) pictures->picture(img->activeSprite());
      } else if (const auto* label = dynamic_cast<const Text*>(item.graphic); label && text) {
        // The request carries scale, wrap width and alignment besides the words, so it is built
        // from the item's own rectangle.
        const TextRequest request = labelRequest(*label, item.rect);
        if (!request.text.empty()) text->text(request);
      }
    }
  }
}

}  // namespace sky
