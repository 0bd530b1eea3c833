#include "game/look/SkinLook.h"

namespace sky {

namespace {

using Wing = PlaneLook::Wing;
using Tail = PlaneLook::Tail;
using Nose = PlaneLook::Nose;
using Livery = PlaneLook::Livery;

// No two skins share a kind of wing, tail, nose, engines and livery: in the field, where
// every body takes its lane's colour, that is what tells them apart. The second colours
// are light or dark, never one of the four lane colours, so a plane still reads as its lane.
constexpr std::array<PlaneLook, kSkinCount> kLooks{{
    // wing, tail, nose, engines, livery, main, second, span, girth, length
    {Wing::Straight, Tail::Plain, Nose::Propeller, 0, Livery::Stripe, 0xE84A4A, 0xFFFFFF, 1.00f, 0.165f, 1.00f},
    {Wing::Swept, Tail::Plain, Nose::Jet, 2, Livery::WingTips, 0x3A7BEA, 0xFFFFFF, 1.02f, 0.150f, 1.10f},
    {Wing::Elliptic, Tail::Plain, Nose::Propeller, 0, Livery::Bands, 0xF2C232, 0x2B2D42, 0.98f, 0.180f, 0.90f},
    {Wing::Delta, Tail::None, Nose::Jet, 0, Livery::Camo, 0x4FAF4A, 0x27361F, 0.86f, 0.140f, 1.10f},
    {Wing::Elliptic, Tail::TwinFin, Nose::Propeller, 2, Livery::Bars, 0x9B5DE5, 0xFFFFFF, 1.04f, 0.155f, 1.00f},
    {Wing::Swept, Tail::TwinFin, Nose::Jet, 2, Livery::Checker, 0xFF8C1A, 0xFFFFFF, 0.98f, 0.140f, 1.05f},
    {Wing::Biplane, Tail::Plain, Nose::Propeller, 0, Livery::Dots, 0xFF7FA8, 0xFFFFFF, 0.96f, 0.155f, 0.95f},
    {Wing::ForwardSwept, Tail::Canard, Nose::Jet, 0, Livery::Chevron, 0x1FB5A8, 0xFFFFFF, 0.92f, 0.130f, 1.10f},
    {Wing::Swept, Tail::Plain, Nose::Jet, 4, Livery::Stripe, 0x2F4F86, 0xE8EEF5, 1.10f, 0.170f, 1.25f},
    {Wing::Straight, Tail::TwinFin, Nose::Propeller, 2, Livery::Stars, 0x5B4BD6, 0xFFFFFF, 1.06f, 0.145f, 1.00f},
    {Wing::Delta, Tail::Canard, Nose::Jet, 0, Livery::Bolt, 0x2C6A80, 0xFFFFFF, 0.90f, 0.140f, 1.15f},
    {Wing::Biplane, Tail::VTail, Nose::Propeller, 0, Livery::WingTips, 0xA8D93A, 0x2B2D42, 0.94f, 0.140f, 0.95f},
    {Wing::Elliptic, Tail::VTail, Nose::Propeller, 0, Livery::Stars, 0x5CC8FF, 0x2B2D42, 1.00f, 0.140f, 0.95f},
    {Wing::ForwardSwept, Tail::TwinFin, Nose::Jet, 2, Livery::Checker, 0xD9A21B, 0x2B2D42, 0.96f, 0.145f, 1.05f},
    {Wing::Biplane, Tail::TwinFin, Nose::Propeller, 0, Livery::Bars, 0xB3262E, 0xFFFFFF, 0.98f, 0.150f, 1.00f},
    {Wing::Straight, Tail::Plain, Nose::Propeller, 2, Livery::Camo, 0x8A9A3B, 0x3F4A22, 1.10f, 0.160f, 1.05f},
    {Wing::ForwardSwept, Tail::VTail, Nose::Jet, 0, Livery::Bands, 0xE0479E, 0xFFFFFF, 0.94f, 0.140f, 1.00f},
    {Wing::Delta, Tail::TwinFin, Nose::Jet, 2, Livery::Chevron, 0x1E9E6A, 0xFFFFFF, 0.88f, 0.140f, 1.15f},
}};

}  // namespace

const PlaneLook& skinLook(int skin) {
  const int n = ((skin % kSkinCount) + kSkinCount) % kSkinCount;
  return kLooks[static_cast<std::size_t>(n)];
}

const std::array<PlaneLook, kSkinCount>& skinLooks() { return kLooks; }

std::string skinPicture(int skin) { return "planeImage/skin_" + std::to_string(skin + 1); }

}  // namespace sky
