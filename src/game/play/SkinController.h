// The skin shop: shows the 18 skins on two pages of nine, lets the player pick an unlocked
// skin for every plane, and sells a random locked skin of the page shown (2000 coins on
// page 0, 5000 on page 1) with a short highlight show before the reveal.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"
#include "game/state/SkinData.h"

namespace sky {

class Button;
class ScrollRect;
class Text;

class SkinController : public Behaviour {
 public:
  static Published<SkinController> instence;

  static constexpr int kSlotsPerPage = 9;
  static constexpr int kStandardPrice = 2000;  // page 0
  static constexpr int kPremiumPrice = 5000;   // page 1

  Handle<GameObject> _drawMask;       // covers the shop's controls while an unlock runs
  Handle<ScrollRect> _curRect;        // the paged list; its content has one child per page
  SkinData defaultSkinData;           // the record of a page never stored
  std::vector<SkinData> planeData;    // one unlock record per page
  int nowIndex = 0;                   // the page shown
  int _unLockRandom = 0;              // slot chosen by the last random unlock
  Handle<Button> _planeUnLockBtn;     // standard unlock button (page 0)
  Handle<Button> _planeUnLockVipBtn;  // premium unlock button (page 1)
  Handle<GameObject> skinPlane;       // "ShopPlaneModel": one preview child per skin
  Handle<Text> coinNum;               // the shop's coin balance
  int money = 0;                      // the balance last read
  int _random = 0;                    // slot highlighted last by the unlock show

  // Disables the unlock buttons the balance cannot pay for; never enables one.
  void RefreshCoinButton();
  // A slot toggle changed: a skin switched on becomes the pick of every plane.
  void SelectStairSkin(bool isOn);
  // Slot `target` of page `index` shows as unlocked; the mask goes; buttons refreshed.
  void ShowUnlockSkin(int index, int target);
  // Unlocks slot `result` of page `index` and stores the page's record at once.
  void SaveUnlockSkin(int index, int result);
  // Both unlock buttons from the page shown (a locked slot left) and the balance.
  void RefreshList();
  // Makes `index` the page shown and shows that page's unlock button.
  void SelectList(int index);

  // The random unlocks, run as frame routines from the two buttons.
  Routine UnlockSkin();
  Routine PageUnlockSkin();
  // _unLockRandom := a random slot not in `list`.
  void RandomResult(const SkinData& list);
  // _random := a random entry of `list` other than the last one highlighted.
  void RandomNumber(const std::vector<int>& list);

  // The coin label follows the stored balance (any change of it, anywhere).
  void ShowCoins();
  // Whether page `page` still has a locked slot.
  bool hasLockedSlot(int page) const;

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  Routine unlock(int price, Handle<Button> button);
  GameObject* page(int index) const;
  GameObject* slot(int pageIndex, int slotIndex) const;
  SkinData loadRecord(int pageIndex);
  void showPreview(int skin, bool shown);
};

}  // namespace sky
