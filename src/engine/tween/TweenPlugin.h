#pragma once
// What a tween changes. The tween system owns the timing (delay, loops, easing); a plugin
// only reads its start value once and writes the value for an eased progress. Plugins
// live inside the tween's pool slot, so making one never allocates by itself.
#include <cstddef>

namespace shelter {

class TweenPlugin {
 public:
  virtual ~TweenPlugin() = default;
  // Reads the start value; called once, when the tween first runs after its delay.
  virtual void Capture() = 0;
  // Writes the value at eased progress `t` (0 start, 1 end; overshooting eases leave it).
  virtual void Apply(float t) = 0;
  // Distance between start and end, in the units a speed-based tween's speed is given in.
  virtual float Distance() const { return 0.f; }

  // What Apply reads first (the target transform), or null: the tween pass asks for it a
  // few tweens ahead, so it is there by the time the tween runs.
  const void* hotTarget() const { return hotTarget_; }

 protected:
  TweenPlugin() = default;
  explicit TweenPlugin(const void* hotTarget) : hotTarget_(hotTarget) {}

 private:
  const void* hotTarget_ = nullptr;
};

// Room each pool slot keeps for its plugin.
inline constexpr std::size_t kTweenPluginSize = 192;

}  // namespace shelter
