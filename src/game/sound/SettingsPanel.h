// The settings panel's content: a row each for the music, the sound effects and vibration,
// its symbol, its name and an on/off button, worked by the panel's SetUp.
#pragma once

namespace sky {

class GameObject;

// `card` is the panel's card, a child of "SettingPanel" (which gets the SetUp).
void buildSettingsPanel(GameObject& card);

}  // namespace sky
