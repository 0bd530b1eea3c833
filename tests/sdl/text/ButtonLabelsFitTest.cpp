// Every button label of the level scene, HUD and panels, in all five languages, drawn by
// the game's fonts: on one line inside its rectangle, and clear of the button's icon.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/support/GameFixture.h"
#include "platform/sdl/text/TextRasterizer.h"
#include "platform/text/Localisation.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LabelRequest.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiCanvas.h"

namespace sky {
namespace {

class ButtonLabelsFit : public testing::GameFixture {
 protected:
  // Every label on a button: the button's own child or one level further down.
  void eachButtonLabel(GameObject& o, const std::function<void(Text&, GameObject& button)>& visit) {
    for (GameObject* child : o.children()) {
      if (Text* t = child->getComponent<Text>()) {
        GameObject* button = o.getComponent<Button>() ? &o : (o.parent() && o.parent()->getComponent<Button>() ? o.parent() : nullptr);
        if (button) visit(*t, *button);
      }
      eachButtonLabel(*child, visit);
    }
  }
  std::string pathOf(const GameObject& o) {
    return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name();
  }
  TextRasterizer fonts;
};

TEST_F(ButtonLabelsFit, EveryButtonLabelFitsOnOneLineBesideItsIcon) {
  for (const Vec2 screen : {Vec2(540, 1080), Vec2(1080, 2400), Vec2(600, 800), Vec2(1280, 720)}) {
    for (std::size_t language = 0; language < Localisation::kLanguages.size(); ++language) {
      world.events().setScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
      world.settings().setInt("CurrentLanguage", static_cast<int>(language));
      playLevel(1);
      run.runFrames(1);
      SCOPED_TRACE(std::string(Localisation::kLanguages[language]) + " at " + std::to_string(int(screen.x)) + "x" +
                   std::to_string(int(screen.y)));
      int seen = 0;
      eachButtonLabel(*world.find("Canvas"), [&](Text& label, GameObject& button) {
        const Rect rect = RectTransform::of(label.gameObject()).screenRect();
        if (rect.size.x < 2.0f || rect.size.y < 2.0f) return;  // scaled to nothing: not shown in this state
        // The waiting notice over an advert button may take two lines, inside the button.
        const bool mayWrap = label.gameObject().parent()->name() == "AdLoad";
        TextRequest oneLine = labelRequest(label, rect);
        if (!mayWrap) oneLine.maxWidth = 0;  // unwrapped: as wide as the text really is
        const Bitmap* drawn = fonts.text(oneLine);
        if (!drawn) return;
        ++seen;
        const std::string where = pathOf(label.gameObject()) + " \"" + oneLine.text + "\" " +
                                  std::to_string(drawn->width) + "x" + std::to_string(drawn->height) + " in " +
                                  std::to_string(rect.size.x) + "x" + std::to_string(rect.size.y);
        EXPECT_LE(drawn->width, static_cast<int>(rect.size.x) + 1) << where << " wraps";
        EXPECT_LE(drawn->height, static_cast<int>(rect.size.y) + 1) << where << " is taller than its box";
        // Where the text itself lies: its alignment in the box.
        float left = rect.min.x;
        if (oneLine.align == TextRequest::Align::Centre) left = rect.center().x - drawn->width * 0.5f;
        if (oneLine.align == TextRequest::Align::Right) left = rect.max().x - drawn->width;
        const float right = left + static_cast<float>(drawn->width);
        for (GameObject* sibling : label.gameObject().parent()->children()) {
          Image* icon = sibling->getComponent<Image>();
          if (!icon || sibling == &button || icon->sprite().empty() || !sibling->activeSelf()) continue;
          const Rect r = RectTransform::of(*sibling).screenRect();
          const bool besideY = r.max().y > rect.min.y && r.min.y < rect.max().y;
          const bool apart = right + 2.0f <= r.min.x || left >= r.max().x + 2.0f;
          EXPECT_TRUE(!besideY || apart) << where << " touches " << sibling->name();
        }
      });
      EXPECT_GT(seen, 10);
    }
  }
}

}  // namespace
}  // namespace sky
