// Pages the skin shop's list: the finger drags freely, and on release the list glides to the
// nearest page (with a small bias in the drag's direction); the page toggles jump to a page.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace sky {

class ScrollRect;

class SliderSkin : public Behaviour {
 public:
  static constexpr float _slideSpeed = 20.0f;   // glide rate factor
  static constexpr float _sensitivity = 0.05f;  // bias added in the drag's direction

  Handle<ScrollRect> _curRect;        // the paged list, on this object
  float _pageCount = 0.0f;            // steps between the first and the last page
  bool _isDrag = false;
  std::vector<float> _listPageValue{0.0f};  // position of each page
  float _targetPos = 0.0f;            // where the list glides to
  int _nowIndex = 0;                  // the page last chosen
  float _beginDragPos = 0.0f;
  float _endDragPos = 0.0f;
  Handle<GameObject> currentIndex;    // parent of the page toggles, one child per page (set with the scene)

  // Page toggle `target` changed.
  void BtnGo(bool isOn, int target);

  void onBeginDrag(const PointerEvent& event) override;
  void onEndDrag(const PointerEvent& event) override;

 protected:
  void awake() override;
  void update() override;
};

}  // namespace sky
