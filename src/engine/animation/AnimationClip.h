#pragma once
// An animation clip: keyframed tracks for transforms below the animated object (by
// relative path, "" for the object itself) and for named material floats. Clips are
// plain shared data: many players play one clip, each with its own state.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shelter {

enum class WrapMode {
  Once,          // stops at the end, leaving the last pose in place
  Loop,          // starts over; the state's time keeps growing
  ClampForever,  // holds the last pose and keeps playing
};

template <class T>
struct ClipKey {
  float time = 0.f;
  T value{};
};

struct TransformTrack {
  std::string path;
  std::vector<ClipKey<glm::vec3>> position;
  std::vector<ClipKey<glm::quat>> rotation;
  std::vector<ClipKey<glm::vec3>> scale;
};

// A float of a material on the renderer found at `path`, by property name.
struct FloatTrack {
  std::string path;
  std::string property;
  std::vector<ClipKey<float>> keys;
};

class AnimationClip {
 public:
  AnimationClip() = default;
  AnimationClip(std::string clipName, float clipLength, WrapMode mode = WrapMode::Once)
      : name(std::move(clipName)), length(clipLength), wrapMode(mode) {}

  bool looping() const { return wrapMode == WrapMode::Loop; }

  // The track of `path`, created when missing.
  TransformTrack& Track(std::string_view path);
  FloatTrack& Float(std::string_view path, std::string_view property);
  // Keys stay ordered by time; a key later than `length` extends the clip.
  void AddPositionKey(std::string_view path, float time, const glm::vec3& value);
  void AddRotationKey(std::string_view path, float time, const glm::quat& value);
  void AddScaleKey(std::string_view path, float time, const glm::vec3& value);
  void AddFloatKey(std::string_view path, std::string_view property, float time, float value);

  std::string name;
  float length = 0.f;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<TransformTrack> transformTracks;
  std::vector<FloatTrack> floatTracks;

 private:
  void Extend(float time);
};

// Sampling between keys: linear for vectors and floats, shortest-way slerp for rotations.
// Before the first key and after the last the end keys hold.
glm::vec3 SampleTrack(std::span<const ClipKey<glm::vec3>> keys, float time);
glm::quat SampleTrack(std::span<const ClipKey<glm::quat>> keys, float time);
float SampleTrack(std::span<const ClipKey<float>> keys, float time);

}  // namespace shelter
