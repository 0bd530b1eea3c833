#include "game/play/GiftPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Colour.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/look/Palette.h"
#include "game/look/SkinLook.h"
#include "game/play/RewardBox.h"
#include "game/play/RewardManager.h"

namespace sky {

namespace {

using namespace palette::ui;

constexpr float kBarY = 160.0f;        // the button bar's centre above the card's bottom edge
constexpr float kTitleTop = 16.0f;     // the title's band below the card's top edge
constexpr float kTitleHeight = 100.0f;
constexpr float kCoinHeight = 68.0f;   // the coin balance's band below the title
constexpr float kBoxAspect = 0.8f;      // width / height of a box and its faces

Image& picture(GameObject& parent, const std::string& name, const ui::Place& place, const std::string& sprite) {
  Image& image = ui::image(parent, name, place, sprite, kWhite);
  image.setRaycastTarget(false);
  image.setPreserveAspect(true);
  return image;
}

// One box in its cell of the 3 x 3 grid (the cell follows from its place in the list): the
// closed box "Button", and the two faces that grow when it opens, "Coin" and "Skin". The box
// keeps the card's shape whatever the cell's, sized to the grid as it is laid out when made.
void buildBox(GameObject& box) {
  const int index = box.siblingIndex();
  const int col = index % 3, row = (index / 3) % 3;
  const Vec2 grid = box.parent() ? RectTransform::of(*box.parent()).size() : Vec2(900.0f, 660.0f);
  const Vec2 cell = grid / 3.0f;
  const float height = std::max(10.0f, std::min(cell.y - 16.0f, (cell.x - 16.0f) / kBoxAspect));
  RectTransform& at = RectTransform::of(box);
  const Vec2 centre{(col + 0.5f) / 3.0f, 1.0f - (row + 0.5f) / 3.0f};
  at.setAnchors(centre, centre);
  at.setPivot({0.5f, 0.5f});
  at.setSizeDelta({height * kBoxAspect, height});
  at.setAnchoredPosition({0, 0});
  box.addComponent<RewardBox>();

  Image& closed = ui::image(box, "Button", ui::stretch(), "icon/gift", kWhite);
  closed.setPreserveAspect(true);
  closed.gameObject().addComponent<Button>();

  Image& coinFace = picture(box, "Coin", ui::stretch(), "card/front");
  GameObject& coin = coinFace.gameObject();
  coin.transform().setLocalScale(Vec3(0.0f));
  picture(coin, "coinAnima", ui::Place{{0.2f, 0.42f}, {0.8f, 0.86f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "icon/coin");
  GameObject& little = ui::rect(coin, "LittleCoin", ui::Place{{0.1f, 0.1f}, {0.9f, 0.36f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  picture(little, "Icon", ui::Place{{0, 0.1f}, {0.3f, 0.9f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "icon/coin");
  ui::label(little, "Text", ui::Place{{0.3f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "", "",
            static_cast<int>(std::lround(height * 0.2f)), kInk, TextAlignment::MiddleCenter);

  Image& skinFace = picture(box, "Skin", ui::stretch(), "card/front");
  GameObject& skin = skinFace.gameObject();
  skin.transform().setLocalScale(Vec3(0.0f));
  picture(skin, "Skin1", ui::Place{{0.1f, 0.15f}, {0.9f, 0.85f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "");
}

const Template& boxTemplate() {
  static const Template box{"RewardBtn", buildBox};
  return box;
}

// The best prize on show: a skin picture or the coin card, and "bestGet" once it is won.
void buildBestPrize(GameObject& card, RewardManager& gifts) {
  GameObject& best = ui::rect(card, "BestContent", ui::Place{{0.5f, 0.8f}, {0.5f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {560, 210}});
  ui::image(best, "Back", ui::stretch(), "", hexColour(0xFFE9A8, 0.55f)).setRaycastTarget(false);
  ui::label(best, "Label", ui::Place{{0, 0}, {0.55f, 1}, {0.5f, 0.5f}, {10, 0}, {-20, 0}}, "bestPrize", "", 38, kInk,
            TextAlignment::MiddleCenter);
  const ui::Place prize{{0.58f, 0.06f}, {0.96f, 0.94f}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  Image& role = picture(best, "BestRole", prize, "");
  role.gameObject().setActive(false);
  GameObject& coins = ui::rect(best, "BestCoin", prize);
  picture(coins, "Card", ui::stretch(), "card/best");
  ui::label(coins, "Amount", ui::Place{{0, 0.05f}, {1, 0.4f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "",
            std::to_string(RewardManager::kBestCoins), 40, kInk, TextAlignment::MiddleCenter);
  coins.setActive(false);
  GameObject& won = picture(best, "bestGet", ui::Place{{1, 1}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {90, 90}}, "icon/check")
                        .gameObject();
  won.setActive(false);
  gifts._rewardBestContent = &best;
  gifts._rewardBestRole = &role;
  gifts._rewardBestCoin = &coins;
}

// Sparks over the panel when the best box opens, drawn by a camera of their own over the card.
GameObject& buildEffects(World& w, GameObject& card) {
  GameObject& eye = w.createObject("GiftEffectsCamera");
  eye.transform().setPosition({0.0f, -60.0f, 0.0f});  // away from the field
  eye.addComponent<Camera>(CameraDef{40.0f, 0.3f, 50.0f}).setOverlay(&card);
  GameObject& effects = w.createObject("Effects", &eye);
  const struct {
    Vec3 at;
    Vec4 colour;
  } bursts[] = {{{-1.1f, 2.7f, 12.0f}, hexColour(0xFFD23F)},
                {{1.1f, 2.7f, 12.0f}, hexColour(0xFF6B9A)},
                {{0.0f, 2.4f, 12.0f}, hexColour(0x7FE3FF)}};
  for (std::size_t i = 0; i < std::size(bursts); ++i) {
    GameObject& o = w.createObject("Burst" + std::to_string(i), &effects);
    o.transform().setLocalPosition(bursts[i].at);
    ParticleEffect& fx = o.addComponent<ParticleEffect>(ParticleKind::Spark, bursts[i].colour);
    fx.setCount(30);
    fx.setSpeed(3.5f);
    fx.setLifetime(1.4f);
    fx.setParticleSize(0.2f);
    fx.setGravity(-3.0f);
    fx.setGroundHeight(-1000.0f);
    fx.setSeed(11 + i);
  }
  return effects;
}

}  // namespace

Button& buildGiftPanel(World& w, GameObject& gift, const AdButtonMaker& adButton) {
  ui::image(gift, "Back", ui::stretch(), "", hexColour(0x0B1A2E, 0.72f)).setRaycastTarget(false);
  GameObject& card =
      ui::card(gift, "Card", ui::Place{{0.04f, 0.04f}, {0.96f, 0.96f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, kPanel)
          .gameObject();
  card.getComponent<Image>()->setRaycastTarget(false);
  ui::panelMotion(gift, card);
  RewardManager& gifts = gift.addComponent<RewardManager>();

  // The title across the top, centred on the card; the coin balance below it on the left,
  // where the longest title cannot reach. Won coins fly to the balance's icon.
  ui::label(card, "Title", ui::Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, -kTitleTop}, {-48, kTitleHeight}}, "giftBoxes",
            "", 58, kInk, TextAlignment::MiddleCenter);
  const float coinTop = kTitleTop + kTitleHeight + 8.0f;
  ui::image(card, "CoinBack", ui::Place{{0, 1}, {0, 1}, {0, 1}, {24, -coinTop}, {250, kCoinHeight}}, "",
            hexColour(0x23395B, 0.12f))
      .setRaycastTarget(false);
  const float coinMiddle = coinTop + kCoinHeight / 2;
  gifts.Coin = &picture(card, "CoinIcon", ui::Place{{0, 1}, {0, 1}, {0.5f, 0.5f}, {60, -coinMiddle}, {56, 56}}, "icon/coin")
                    .gameObject();
  gifts.coinNum = &ui::label(card, "CoinNum", ui::Place{{0, 1}, {0, 1}, {0, 0.5f}, {98, -coinMiddle}, {170, 62}}, "",
                             "0", 40, kInk, TextAlignment::MiddleLeft);

  buildBestPrize(card, gifts);

  GameObject& keys = ui::rect(card, "RewardKey", ui::at({0.5f, 0.675f}, {0, 0}, {300, 84}));
  for (int i = 0; i < RewardManager::kKeysPerRound; ++i)
    picture(keys, "Key" + std::to_string(i), ui::at({0.5f, 0.5f}, {(i - 1) * 92.0f, 0}, {80, 80}), "icon/key");
  gifts._rewardKey = &keys;

  GameObject& tips = ui::rect(card, "Tips", ui::at({0.5f, 0.615f}, {0, 0}, {940, 70}));
  ui::label(tips, "KeysLeft", ui::stretch(), "giftKeysHint", "", 29, kInk, TextAlignment::MiddleCenter);
  ui::label(tips, "KeysOut", ui::stretch(), "giftOutHint", "", 29, hexColour(0xD6513A), TextAlignment::MiddleCenter)
      .gameObject()
      .setActive(false);
  gifts.Tips = &tips;

  gifts._rewardList = &ui::rect(card, "RewardList", ui::Place{{0.06f, 0.22f}, {0.94f, 0.59f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  gifts.rewardBtn = &boxTemplate();
  for (int skin = 0; skin < kSkinCount; ++skin) gifts.rewardRoleList.push_back(skinPicture(skin));
  gifts.cardBest = "card/best";

  // The button bar: the advert and decline buttons from the start, the continue button in
  // their place once the boxes are done.
  GameObject& bar = ui::rect(card, "ButtonBar", ui::Place{{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, kBarY}, {900, 220}});
  Button& more = adButton(bar, "MoreKeysButton", ui::at({0.5f, 0.5f}, {0, 68}, {600, 124}), "moreKeys");
  more.onClick([&gifts] { gifts.AdGetMoreButton(); });
  Button& no = ui::button(bar, "NoButton", ui::at({0.5f, 0.5f}, {0, -68}, {420, 124}), "", hexColour(0x8896AB));
  ui::label(no.gameObject(), "Label", ui::stretch(), "noThanks", "", 38, kWhite, TextAlignment::MiddleCenter);
  no.onClick([&gifts] { gifts.LeavePanel(); });
  Button& on = ui::button(bar, "ContinueButton", ui::at({0.5f, 0.5f}, {0, 0}, {440, 124}), "", kGo);
  ui::label(on.gameObject(), "Label", ui::stretch(), "continue", "", 52, kWhite, TextAlignment::MiddleCenter);
  on.onClick([&gifts] { gifts.LeavePanel(); });
  on.gameObject().setActive(false);
  gifts._rewardAdBtn = &more;
  gifts._rewardNoBtn = &no;
  gifts._rewardContinueBtn = &on;

  gifts._effects = &buildEffects(w, card);
  return more;
}

}  // namespace sky
