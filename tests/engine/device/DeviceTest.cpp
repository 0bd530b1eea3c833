/*
 * Checks that a device counts vibrations and tells a listener of them, and that its reachability
 * can be set.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

namespace sky {
namespace {

TEST(DeviceTest, VibrationsAreCountedAndReported) {
  Device device;
  int heard = 0;
  device.vibrate();
  // Added after the first vibration, so it hears two of the three that are counted.
  device.onVibrate([&] { ++heard; });
  device.vibrate();
  device.vibrate();
  EXPECT_EQ(device.vibrationCount(), 3);
  EXPECT_EQ(heard, 2);
}

TEST(DeviceTest, ReachabilityStartsOnLocalNetworkAndCanBeSet) {
  Device device;
  EXPECT_EQ(device.reachability(), Device::Reachability::ViaLocalAreaNetwork);
  device.setReachability(Device::Reachability::NotReachable);
  EXPECT_EQ(device.reachability(), Device::Reachability::NotReachable);
}

}  // namespace
}  // namespace sky
