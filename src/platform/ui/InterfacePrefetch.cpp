/*
 * Walks the draw list of each active root canvas and asks the sources for its pictures and label
 * texts, dropping the results: the requests are made for their effect on the sources alone.
 */
#include "platform/ui/InterfacePrefetch.h"

#include "platform/core/World.h"
#include "platform/render/PictureSource.h"
#include "platform/render/TextSource.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LabelRequest.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiCanvas.h"

namespace sky {

void prefetchInterface(World& world, PictureSource* pictures, TextSource* text) {
  for (UiCanvas* canvas : world.events().canvases()) {
    for (const DrawItem& item : canvas->drawList()) {
      // The clip is not tested, so items scrolled out of a mask are asked for as well.
      if (!item.visible()) continue;
      if (const auto* img = dynamic_cast<const Image*>(item.graphic); img && pictures) {
        if (!img->activeSprite().empty()) pictures->picture(img->activeSprite());
      } else if (const auto* label = dynamic_cast<const Text*>(item.graphic); label && text) {
        const TextRequest request = labelRequest(*label, item.rect);
        if (!request.text.empty()) text->text(request);
      }
    }
  }
}

}  // namespace sky
