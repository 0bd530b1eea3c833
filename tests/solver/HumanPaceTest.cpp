// Proven at a person's pace: the finger never moves faster than a hand, rests between a lift
// and the next touch, and the solver orders its strokes so that what flies during a rest meets
// nothing that waits.
#include <gtest/gtest.h>

#include "game/levels/LevelFile.h"
#include "solver/FieldModel.h"
#include "solver/FingerScript.h"
#include "solver/GameJudge.h"
#include "solver/Solver.h"

namespace sky::solver {
namespace {

LevelData parsed(const char* text) {
  LevelParse p = parseLevel(text, "test", 1);
  EXPECT_TRUE(p.level.has_value()) << (p.faults.empty() ? "" : p.faults.front());
  return p.level.value_or(LevelData{});
}

// Red waits left of blue, heading straight at it; blue heads up the field to its strip.
constexpr const char* kParkedInTheWay = R"({
  "planes": [{"colour": "Red", "position": [-4, 0], "heading": 90},
             {"colour": "Blue", "position": [-1, 0], "heading": 0}],
  "tarmacs": [{"colour": "Red", "position": [4, -4], "rotation": 90},
              {"colour": "Blue", "position": [-1, 7], "rotation": 0}]
})";

Stroke along(const char* tag, std::vector<Vec2> points) {
  Stroke s{tag, {}};
  for (Vec2 p : points) s.points.push_back({p.x, 1.5f, p.y});
  return s;
}

struct Window {
  int width, height;
};

class HumanFinger : public ::testing::TestWithParam<Window> {};

TEST_P(HumanFinger, MovesNoFasterThanAHandRestsBetweenStrokesAndPassesEveryPoint) {
  const Window win = GetParam();
  const LevelData level = parsed(kParkedInTheWay);
  GameJudge judge(level, 1, win.width, win.height);
  FieldModel model(level, judge.view(), [&judge](Vec2 p) { return judge.overInterface(p); });
  const Plan plan{{along("Blue", {{-1, 0}, {-1, 2}, {-1, 4}, {-1, 7}}),
                   along("Red", {{-4, 0}, {-4, -4}, {0, -4}, {2, -4}, {4, -4}})}};
  const FingerScript finger(model, plan, Pace::Human);
  const float perFrame = HumanPace::pixelsPerSecond({float(win.width), float(win.height)}) / 60.0f;
  EXPECT_NEAR(perFrame * 60.0f, 600.0f * std::min(win.width / 540.0f, win.height / 1080.0f), 0.01f);

  const auto& events = finger.events();
  ASSERT_FALSE(events.empty());
  int strokes = 0;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const FingerScript::Event& e = events[i];
    if (e.action == FingerScript::Action::Down) {
      // Each stroke starts with a touch on its flier, and only after a rest.
      const Flier& flier = model.fliers()[strokes == 0 ? 1 : 0];  // blue is drawn first
      EXPECT_LT(glm::distance(e.window, model.view().toWindow(model.fingerOn(flier))), 0.01f);
      if (i > 0) {
        EXPECT_EQ(events[i - 1].action, FingerScript::Action::Up);
        EXPECT_GE((e.frame - events[i - 1].frame) * FingerScript::kFrame, HumanPace::kRestSeconds - 1e-9);
      }
      ++strokes;
      continue;
    }
    ASSERT_GT(i, 0u);
    EXPECT_EQ(e.frame, events[i - 1].frame + 1) << "one finger position a frame while it is down";
    EXPECT_LE(glm::distance(e.window, events[i - 1].window), perFrame + 0.01f) << "event " << i;
  }
  EXPECT_EQ(strokes, 2);
  // Every point of the plan is a place the finger was.
  for (const Stroke& s : plan.strokes)
    for (std::size_t k = 1; k < s.points.size(); ++k) {
      const Vec2 want = model.view().toWindow(model.fingerFor({s.points[k].x, s.points[k].z}, FlierKind::Plane));
      bool passed = false;
      for (const FingerScript::Event& e : events) passed = passed || glm::distance(e.window, want) < 0.01f;
      EXPECT_TRUE(passed) << s.tag << " point " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, HumanFinger, ::testing::Values(Window{540, 1080}, Window{1080, 2400}, Window{1280, 720}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(HumanPace, AFlierLaunchedDuringTheRestMeetsOneThatStillWaits) {
  const LevelData level = parsed(kParkedInTheWay);
  // The machine's plan draws red first: red flies at blue as soon as the finger lifts, and the
  // machine's next touch a frame later puts it back before it gets there. A person rests first.
  const LevelProof machine = proveLevel(level, 1);
  ASSERT_TRUE(machine.won) << machine.failure;
  ASSERT_EQ(machine.plan.strokes.front().tag, "Red");
  GameJudge judge(level, 1, 540, 1080);
  FieldModel model(level, judge.view(), [&judge](Vec2 p) { return judge.overInterface(p); });
  const GameJudge::Outcome human = judge.play(FingerScript(model, machine.plan, Pace::Human), 8.0);
  EXPECT_FALSE(human.won);
  EXPECT_EQ(human.failure, "a crash before the last stroke was drawn");
}

TEST(HumanPace, TheSolverDrawsFirstWhatCannotHitAWaitingFlier) {
  const LevelData level = parsed(kParkedInTheWay);
  SolverOptions human;
  human.pace = Pace::Human;
  const LevelProof proof = proveLevel(level, 1, human);
  ASSERT_TRUE(proof.won) << proof.failure;
  ASSERT_EQ(proof.plan.strokes.size(), 2u);
  EXPECT_EQ(proof.plan.strokes.front().tag, "Blue");
  // Drawing two strokes at a person's pace takes at least the rest between them.
  EXPECT_GT(proof.drawSeconds, HumanPace::kRestSeconds);
}

}  // namespace
}  // namespace sky::solver
