/*
 * Builds the daily reward's object tree and wires its buttons to the DailySignIn on the holder, or
 * to the canvas for the advert. That controller later finds the parts by name path and child
 * position, so names, nesting and creation order must change together with it. The panel, the
 * mask, the two lower buttons and the card faces start hidden and are shown by the controller.
 */
#include "game/play/DailyPanel.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/look/Palette.h"
#include "game/look/SkinLook.h"
#include "game/look/UiKit.h"
#include "game/play/Canvas.h"
#include "game/play/DailySignIn.h"

namespace sky {

namespace {

using namespace palette::ui;
constexpr int kCards = 3;

// The interface is flat: a card turning about its upright axis is drawn as narrowing to an
// edge and widening again, its width following the turn.
class CardTurnLook : public Behaviour {
 protected:
  void update() override {
    // The x part of the turned side axis is the cosine of the turn: 1 at 0 degrees, 0.5 at 60, 0
    // at 90 and -1 at 180. Its absolute value makes the card widen again in the second half, and
    // the floor of 0.02 keeps the width from reaching zero.
    const Vec3 side = transform().localRotation() * Vec3(1.0f, 0.0f, 0.0f);
    Vec3 scale = transform().localScale();
    scale.x = std::max(std::abs(side.x), 0.02f);
    transform().setLocalScale(scale);
  }
};

// Card i: the button, its back (child 0) and its faces (child 1: coins, then the skin).
void buildCard(GameObject& cards, int i, DailySignIn& daily) {
  // Centres at -310, 0 and 310: cards 280 wide with gaps of 30, 900 in all inside the 940 of
  // "Cards".
  const float x = (static_cast<float>(i) - 1.0f) * 310.0f;
  Button& card = ui::button(cards, "Card" + std::to_string(i), ui::at({0.5f, 0.5f}, {x, 0}, {280, 400}), "card/front");
  // The handler passes no card number; TurnCard asks the event system which object is selected.
  card.onClick([&daily] { daily.TurnCard(); });
  card.gameObject().addComponent<CardTurnLook>();
  ui::image(card.gameObject(), "Back", ui::stretch(), "card/back", kWhite).setRaycastTarget(false);
  GameObject& faces = ui::rect(card.gameObject(), "Faces", ui::stretch());

  // "Coin" must stay before "Skin": the prize number, 0 or 1, is used as the child index of the
  // face to show.
  GameObject& coin = ui::rect(faces, "Coin", ui::stretch());
  ui::image(coin, "Icon", ui::at({0.5f, 0.58f}, {0, 0}, {150, 150}), "icon/coin", kWhite).setRaycastTarget(false);
  // The text is fixed, so it has to change together with the 200 that SetReward pays.
  ui::label(coin, "Amount", ui::at({0.5f, 0.22f}, {0, 0}, {260, 90}), "", "+200", 60, kInk, TextAlignment::MiddleCenter);
  coin.setActive(false);

  GameObject& skin = ui::rect(faces, "Skin", ui::stretch());
  // Skin 0 only fills the picture until RandomSkin puts the drawn skin in its place.
  Image& picture = ui::image(skin, "Picture", ui::at({0.5f, 0.58f}, {0, 0}, {240, 240}), skinPicture(0), kWhite);
  picture.setRaycastTarget(false);
  picture.setPreserveAspect(true);
  ui::label(skin, "Label", ui::at({0.5f, 0.14f}, {0, 0}, {270, 80}), "trialSkin", "", 40, kInk,
            TextAlignment::MiddleCenter);
  skin.setActive(false);
  daily.skins[static_cast<std::size_t>(i)] = &picture;
}

}  // namespace

void buildDailyPanel(World& /*world*/, GameObject& root, Canvas& c, std::vector<Handle<Button>>& ads) {
  GameObject& holder = ui::rect(root, "DailyPanel", ui::stretch());
  DailySignIn& daily = holder.addComponent<DailySignIn>();
  daily.coinTxet = c.Coin;
  // Sized before the cards are built, since buildCard writes its picture by index.
  daily.skins.resize(kCards);

  GameObject& panel = ui::image(holder, "DailyLotteryPanel", ui::stretch(), "", hexColour(0x0B1A2E, 0.55f)).gameObject();
  GameObject& lottery = ui::card(panel, "DailyLottery", ui::at({0.5f, 0.5f}, {0, 120}, {1000, 700}), kPanel).gameObject();
  ui::panelMotion(panel, lottery);
  ui::label(lottery, "Title", ui::at({0.5f, 1.0f}, {0, -70}, {900, 100}), "dailyReward", "", 76, kInk,
            TextAlignment::MiddleCenter);
  ui::label(lottery, "Hint", ui::at({0.5f, 1.0f}, {0, -150}, {900, 60}), "pickACard", "", 44, hexColour(0x5A6272),
            TextAlignment::MiddleCenter);
  GameObject& cards = ui::rect(lottery, "Cards", ui::at({0.5f, 0.0f}, {0, 250}, {940, 420}));
  // Built in order as the only children of "Cards", so a card's sibling index equals its index in
  // `skins`.
  for (int i = 0; i < kCards; ++i) buildCard(cards, i, daily);
  // Over the cards while one turns: no second card until an advert allows it.
  GameObject& mask = ui::image(lottery, "Mask", ui::at({0.5f, 0.0f}, {0, 250}, {940, 420}), "",
                               hexColour(0xFFFFFF, 0.01f))
                         .gameObject();
  mask.setActive(false);

  Button& again = ui::button(panel, "AdRetry", ui::at({0.5f, 0.5f}, {0, -300}, {560, 110}), "", kAd);
  ui::image(again.gameObject(), "Video", ui::at({0.0f, 0.5f}, {60, 0}, {64, 64}), "icon/video", kWhite)
      .setRaycastTarget(false);
  // The label runs from 90 to 550 of the button's 560, which leaves the left end to the video
  // icon.
  ui::label(again.gameObject(), "Label", ui::Place{{0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-100, 0}}, "oneMoreCard", "",
            44, kWhite, TextAlignment::MiddleCenter);
  GameObject& load = ui::rect(again.gameObject(), "AdLoad", ui::stretch());
  ui::image(load, "Shade", ui::stretch(), "", hexColour(0x5A6272)).setRaycastTarget(false);
  ui::label(load, "Text", ui::stretch(), "adWait", "", 36, kWhite, TextAlignment::MiddleCenter);
  again.onClick([&c] { c.AdShow("Daily"); });
  again.gameObject().setActive(false);
  // Written by index, so the caller must have given `ads` at least nine elements.
  ads[8] = &again;

  Button& receive = ui::button(panel, "Receive", ui::at({0.5f, 0.5f}, {0, -430}, {420, 110}), "", kGo);
  ui::label(receive.gameObject(), "Label", ui::stretch(), "receive", "", 52, kWhite, TextAlignment::MiddleCenter);
  receive.onClick([&daily] { daily.ReceiveOrAdAgain(false); });
  receive.gameObject().setActive(false);
  panel.setActive(false);
}

}  // namespace sky
