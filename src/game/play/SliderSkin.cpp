/*
 * Pages a scroll list by normalized position: waking spreads the pages evenly over 0 to 1, and
 * each frame eases the list towards one target position unless a finger holds it. Releasing a drag
 * picks the nearest page and switching a toggle on picks its page; both set that target and tell
 * the shop which page is shown.
 */
#include "game/play/SliderSkin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/play/SkinController.h"

namespace sky {

void SliderSkin::awake() {
  _curRect = gameObject().getComponent<ScrollRect>();
  const RectTransform* content = _curRect ? _curRect->content() : nullptr;
  _pageCount = static_cast<float>((content ? content->gameObject().childCount() : 0) - 1);
  _listPageValue = {0.0f};
  // With n steps, page k sits at k / n: three pages give 0, 0.5 and 1. One page or none skips the
  // loop, so nothing is divided by zero and the single entry 0 stays.
  for (int k = 1; static_cast<float>(k) <= _pageCount; ++k) _listPageValue.push_back(static_cast<float>(k) / _pageCount);
  std::string pages;
  for (float v : _listPageValue) pages += (pages.empty() ? "" : ", ") + fmt::format("{}", v);
  world().log().info("[" + pages + "]");
  if (GameObject* toggles = currentIndex.get())
    for (int i = 0; i < toggles->childCount(); ++i)
      if (Toggle* t = toggles->child(i)->getComponent<Toggle>()) t->onValueChanged([this, i](bool on) { BtnGo(on, i); });
}

void SliderSkin::update() {
  ScrollRect* list = _curRect.get();
  if (_isDrag || !list) return;
  const float position = list->normalizedPosition();
  // At 60 frames a second each step covers a third of the gap left. The cap at 1 makes a frame
  // longer than 0.05 s land on the target instead of overshooting.
  const float t = std::min(world().time().deltaTime() * _slideSpeed, 1.0f);
  list->setNormalizedPosition(position + (_targetPos - position) * t);
}

void SliderSkin::onBeginDrag(const PointerEvent& /*event*/) {
  _isDrag = true;
  _beginDragPos = _curRect ? _curRect->normalizedPosition() : 0.0f;
}

void SliderSkin::onEndDrag(const PointerEvent& /*event*/) {
  _isDrag = false;
  const float p = _curRect ? _curRect->normalizedPosition() : 0.0f;
  // With pages at 0 and 1, a drag from 0 released at 0.46 counts as 0.51 and goes on to page 1;
  // released at 0.44 it counts as 0.49 and glides back.
  _endDragPos = p > _beginDragPos ? p + _sensitivity : p - _sensitivity;
  int index = 0;
  for (std::size_t k = 1; k < _listPageValue.size(); ++k)  // a tie keeps the lower page
    if (std::abs(_listPageValue[k] - _endDragPos) < std::abs(_listPageValue[static_cast<std::size_t>(index)] - _endDragPos))
      index = static_cast<int>(k);
  _targetPos = _listPageValue[static_cast<std::size_t>(index)];
  _nowIndex = index;
  if (GameObject* toggles = currentIndex.get())
    if (GameObject* toggle = toggles->child(index))
      if (Toggle* t = toggle->getComponent<Toggle>()) t->setIsOn(true);
  if (SkinController::instence) SkinController::instence->SelectList(index);
  world().log().info("页数索引比例:{}", _curRect ? _curRect->normalizedPosition() : 0.0f);
  world().log().info("当前滑动的目标位置：{}", _targetPos);
}

void SliderSkin::BtnGo(bool isOn, int target) {
  GameObject* toggle = currentIndex ? currentIndex->child(target) : nullptr;
  GameObject* another = toggle ? toggle->findChild("Another") : nullptr;
  if (!isOn) {
    if (another) another->setActive(true);
    return;
  }
  world().log().info(std::to_string(target));
  if (another) another->setActive(false);
  _nowIndex = target;
  if (SkinController* shop = SkinController::instence.get()) {
    // The shown unlock button and its price follow the page, however the page was chosen.
    shop->SelectList(target);
    // RefreshList works from the page shown, so the index must be set before it runs.
    shop->nowIndex = target;
    shop->RefreshList();
  }
  if (target >= 0 && target < static_cast<int>(_listPageValue.size()))
    _targetPos = _listPageValue[static_cast<std::size_t>(target)];
}

}  // namespace sky
