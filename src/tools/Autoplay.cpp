#include "tools/Autoplay.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/adnet/AdNetwork.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "engine/input/Pointer.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Colour.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCanvas.h"
#include "game/look/UiKit.h"
#include "game/play/Canvas.h"
#include "game/play/Line.h"
#include "game/play/RewardManager.h"

namespace sky {

namespace {

// The first object called `name` at or below `root`, shown or not.
GameObject* findBelow(GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (GameObject* c : root->children())
    if (GameObject* found = findBelow(c, name)) return found;
  return nullptr;
}

bool shown(GameObject* o) { return o && o->activeInHierarchy(); }

bool isOrBelow(const GameObject* o, const GameObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

// Where the hand's fingertip is in its 100 x 100 picture, from the lower left.
constexpr Vec2 kFingertip{0.40f, 0.90f};
constexpr float kFingerSize = 130.0f;  // canvas units

}  // namespace

Autoplay::Autoplay(World& world, PlanSource plans, PlanPending pending)
    : world_(world), plans_(std::move(plans)), pending_(std::move(pending)) {
  GameObject& root = world.createObject("Autoplay");
  ui::screenCanvas(root).setSortOrder(200);  // over the adverts, too
  Image& hand = ui::image(root, "Finger", ui::Place{{0, 0}, {0, 0}, kFingertip, {-200, -200}, {kFingerSize, kFingerSize}},
                          "icon/hand", hexColour(0xFFFFFF));
  hand.setRaycastTarget(false);
  world.keepAcrossLoads(root);
  root_ = &root;
  sprite_ = &hand.gameObject();
  world.pointer().setSource(this);
  world.log().info("autoplay: the game plays itself; a touch hands it over");
}

Autoplay::~Autoplay() {
  if (world_.pointer().source() == this) world_.pointer().setSource(nullptr);
}

void Autoplay::handOver(PointerSource& player) {
  if (player_) return;
  player_ = &player;
  liftForPlayer_ = last_.down;
  if (GameObject* root = root_.get()) world_.destroy(*root);
  world_.log().info("autoplay: a touch; the game is the player's");
}

PointerSample Autoplay::sample(double realTime) {
  if (player_) {
    if (liftForPlayer_) {  // the demo's stroke ends where it was before the player's touch counts
      liftForPlayer_ = false;
      last_.down = false;
      return last_;
    }
    return player_->sample(realTime);
  }
  if (realTime >= busyUntil_) decide(realTime);
  last_ = finger_.sample(realTime);
  showFinger(last_, realTime);
  return last_;
}

void Autoplay::showFinger(const PointerSample& s, double now) {
  GameObject* root = root_.get();
  GameObject* sprite = sprite_.get();
  if (!root || !sprite) return;
  const double dt = std::clamp(now - spriteTime_, 0.0, 0.1);
  spriteTime_ = now;
  const bool far = glm::distance(spriteAt_, s.position) > 2000.0f;  // the first frame
  spriteAt_ = far ? s.position : glm::mix(spriteAt_, s.position, static_cast<float>(1.0 - std::exp(-dt * 22.0)));
  const UiCanvas* canvas = root->getComponent<UiCanvas>();
  const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
  RectTransform::of(*sprite).setAnchoredPosition(spriteAt_ / scale);
  // Pressed, the hand is a little smaller and darker, as if pushed into the glass.
  sprite->transform().setLocalScale(Vec3(s.down ? 0.88f : 1.0f));
  if (Image* image = sprite->getComponent<Image>()) image->setColor(hexColour(s.down ? 0xD9E2F0 : 0xFFFFFF));
}

void Autoplay::glideTo(double at, Vec2 position) { finger_.glideTo(at, position); }

bool Autoplay::tapIfReachable(GameObject* item, double now) {
  if (!shown(item)) return false;
  Button* button = item->getComponent<Button>();
  RectTransform* rect = item->getComponent<RectTransform>();
  if (!button || !button->isInteractable() || !rect) return false;
  const Rect r = rect->screenRect();
  const Vec2 screen = world_.events().screenSize();
  const Vec2 centre = r.center();
  if (r.size.x < 4.0f || r.size.y < 4.0f || centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y)
    return false;
  // Only what a finger would reach: the item itself on top at its middle.
  const std::vector<GameObject*> hits = world_.events().raycastAll(centre);
  if (hits.empty() || !isOrBelow(hits.front(), item)) return false;
  glideTo(now + kReach, centre);
  finger_.tap(now + kReach + 0.02, centre, 0.08);
  busyUntil_ = now + kReach + 0.1 + kPause;
  return true;
}

int Autoplay::levelOnScreen() const {
  Canvas* c = Canvas::canvasInhere.get();
  if (!c) return 0;
  // The level placed, which past the last file is one of the earlier ones.
  if (c->LevelContent) {
    const std::string& name = c->LevelContent->name;
    int n = 0;
    const auto [end, fault] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (fault == std::errc() && end == name.data() + name.size()) return n;
  }
  return c->levelResource;
}

const std::optional<solver::Plan>& Autoplay::planFor(int level) {
  auto it = plans_cache_.find(level);
  if (it == plans_cache_.end()) it = plans_cache_.emplace(level, plans_ ? plans_(level) : std::nullopt).first;
  return it->second;
}

namespace {
// The height a stroke's path is drawn at: the missile's for the cannon, else the planes'.
float drawHeight(const solver::Stroke& stroke) {
  return Line::kFloorHeight + (stroke.tag == "Cannon" ? Line::kMissileRaise : Line::kRaise);
}
}  // namespace

// Where the finger goes for a path point: where the camera shows it at the drawing height,
// since the game takes the point where the finger's ray crosses that height.
Vec2 Autoplay::fingerFor(const solver::Stroke& stroke, const Vec3& point) const {
  return Camera::main(world_)->worldToScreenPoint({point.x, drawHeight(stroke), point.z});
}

// Where the finger touches a stroke's flier: over its first point, which that touch adds.
// The point lies inside the flier's pick collider, so the touch picks the flier.
Vec2 Autoplay::fingerOn(const solver::Stroke& stroke) const { return fingerFor(stroke, stroke.points.front()); }

bool Autoplay::drawPlan(double now) {
  Canvas* canvas = Canvas::canvasInhere.get();
  Camera* camera = Camera::main(world_);
  if (!canvas || !camera || !Line::LineInhere || drawnFor_.get() == canvas) return false;
  if (seen_.get() != canvas) {
    seen_ = canvas;
    seenAt_ = now;
  }
  if (now < seenAt_ + kLook) return false;
  const int level = levelOnScreen();
  if (!plans_cache_.contains(level) && pending_ && pending_(level)) {
    busyUntil_ = now + 0.1;  // its plan is being proven
    return true;
  }
  const std::optional<solver::Plan>& plan = planFor(level);
  if (!plan || plan->strokes.empty()) {
    if (reportedNoPlan_ != level) world_.log().warn("autoplay: no plan for level {}; waiting for the player", level);
    reportedNoPlan_ = level;
    busyUntil_ = now + 1.0;
    return true;
  }
  drawnFor_ = canvas;
  // Events sit half a frame before the frame that reads them, so each lands on its own frame.
  constexpr double kFrame = 1.0 / 60.0;
  double t = now + std::round(kReach / kFrame) * kFrame - 0.5 * kFrame;
  bool first = true;
  for (const solver::Stroke& stroke : plan->strokes) {
    if (stroke.points.empty()) continue;
    const Vec2 touch = fingerOn(stroke);
    if (first) glideTo(t - kFrame, touch);
    first = false;
    finger_.down(t, touch);
    t += std::round(kRest / kFrame) * kFrame;
    Vec2 at = touch;
    // Exactly the plan's points, one a frame: each becomes one point of the drawn path, as
    // when the plan was proven (a point more, even on the straight line, is a step more to fly).
    for (std::size_t i = 1; i < stroke.points.size(); ++i) {
      at = fingerFor(stroke, stroke.points[i]);
      finger_.moveTo(t += kFrame, at);
    }
    finger_.up(t += kFrame);
    t += kFrame;
  }
  busyUntil_ = t + kPause;
  world_.log().info("autoplay: level {}: {} strokes", level, plan->strokes.size());
  return true;
}

void Autoplay::decide(double now) {
  // An advert on screen closes once it has played to its end.
  if (const auto& advert = world_.adNetwork().showing()) {
    if (advert->secondsShown >= advert->length && tapIfReachable(world_.find("AdvertScreen/Advert/Close"), now))
      return;
    busyUntil_ = now + 0.25;
    return;
  }
  GameObject* ui = world_.find("Canvas");
  Canvas* canvas = Canvas::canvasInhere.get();
  if (!ui || !canvas) return;  // the start-up scene

  // The daily reward: turn the middle card, then take what it shows.
  if (GameObject* daily = ui->findChild("DailyPanel/DailyLotteryPanel"); shown(daily)) {
    if (!tapIfReachable(findBelow(daily, "Receive"), now) && !tapIfReachable(findBelow(daily, "Card1"), now))
      busyUntil_ = now + 0.25;
    return;
  }
  // The gift boxes: open them while keys last, then leave.
  if (GameObject* gifts = ui->findChild("GiftPanel"); shown(gifts)) {
    if (RewardManager::instance && RewardManager::instance->_rewardNum > 0) {
      if (GameObject* list = findBelow(gifts, "RewardList"))
        for (GameObject* box : list->children())
          if (tapIfReachable(box->findChild("Button"), now)) return;
    } else if (tapIfReachable(findBelow(gifts, "ContinueButton"), now) ||
               tapIfReachable(findBelow(gifts, "NoButton"), now)) {
      return;
    }
    busyUntil_ = now + 0.25;
    return;
  }
  if (canvas->isVic) {
    if (!tapIfReachable(ui->findChild("WinPanel/Card/NextButton"), now)) busyUntil_ = now + 0.25;
    return;
  }
  if (canvas->isFailed) {
    // A plan that keeps losing is given up: the level is skipped with an advert, as a player may.
    if (lossCounted_.get() != canvas) {
      lossCounted_ = canvas;
      ++losses_[levelOnScreen()];
    }
    if (losses_[levelOnScreen()] >= kTriesBeforeSkip && tapIfReachable(ui->findChild("FailedPanel/Card/SkipButton"), now))
      return;
    if (!tapIfReachable(ui->findChild("FailedPanel/Card/RestartButton"), now)) busyUntil_ = now + 0.25;
    return;
  }
  if (tapIfReachable(ui->findChild("Home"), now)) return;
  // Any other panel open (one the player opened before): the demo waits.
  for (const char* panel : {"Home", "SettingPanel", "MissionPanel", "SkinPanel/Plane"})
    if (shown(ui->findChild(panel))) {
      busyUntil_ = now + 0.25;
      return;
    }
  if (!drawPlan(now)) busyUntil_ = now + 0.25;
}

}  // namespace sky
