// A set of layers, one bit per layer index, for ray casts:
// LayerMask::of({"AirPlane"}) lets a ray see objects on "AirPlane" only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace sky {

class LayerMask {
 public:
  constexpr LayerMask() = default;  // no layer at all
  constexpr explicit LayerMask(std::uint32_t bits) : bits_(bits) {}

  // The layers with these names; a name that is not a layer adds nothing.
  static LayerMask of(std::initializer_list<std::string_view> names);
  static constexpr LayerMask layer(int index) {
    return index >= 0 && index < 32 ? LayerMask(1u << index) : LayerMask();
  }
  static constexpr LayerMask everything() { return LayerMask(0xFFFFFFFFu); }

  constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits_ >> layer & 1u) != 0; }
  constexpr std::uint32_t bits() const { return bits_; }
  constexpr LayerMask operator|(LayerMask other) const { return LayerMask(bits_ | other.bits_); }
  friend constexpr bool operator==(LayerMask a, LayerMask b) { return a.bits_ == b.bits_; }

 private:
  std::uint32_t bits_ = 0;
};

}  // namespace sky
