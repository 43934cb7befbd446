/*
 * Builds keyframe clips and samples them. The Add methods find or create a track, insert the key
 * in time order and lengthen the clip to cover it. The SampleTrack overloads share one search and
 * differ only in their blend and in what an empty track gives. That search is binary, so keys
 * written straight into the public vectors must be in time order as well.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace shelter {
namespace {
template <class T>
void InsertKey(std::vector<ClipKey<T>>& keys, float time, const T& value) {
  auto it = std::lower_bound(keys.begin(), keys.end(), time, [](const ClipKey<T>& k, float t) { return k.time < t; });
  // A second key at exactly the same time replaces the first, so neighbouring times differ and
  // Sample never divides by zero.
  if (it != keys.end() && it->time == time) {
    it->value = value;
    return;
  }
  keys.insert(it, ClipKey<T>{time, value});
}

// Index of the first key after `time`; callers have handled both ends.
template <class T>
std::size_t NextKey(std::span<const ClipKey<T>> keys, float time) {
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey<T>& k) { return t < k.time; });
  return static_cast<std::size_t>(it - keys.begin());
}

template <class T, class Mix>
T Sample(std::span<const ClipKey<T>> keys, float time, T fallback, Mix mix) {
  if (keys.empty()) return fallback;
  // These two end checks leave a time strictly between two keys, so NextKey returns an index from
  // 1 to size - 1 and both neighbours exist. With keys at 0, 0.3 and 0.6, time 0.45 gives index 2
  // and t = 0.5.
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const std::size_t i = NextKey(keys, time);
  const ClipKey<T>& a = keys[i - 1];
  const ClipKey<T>& b = keys[i];
  const float t = (time - a.time) / (b.time - a.time);
  return mix(a.value, b.value, t);
}
}  // namespace

TransformTrack& AnimationClip::Track(std::string_view path) {
  for (TransformTrack& t : transformTracks)
    if (t.path == path) return t;
  // Adding a track can move the others in memory, so a reference returned earlier must not be kept
  // across this call.
  transformTracks.push_back(TransformTrack{std::string(path), {}, {}, {}});
  return transformTracks.back();
}

FloatTrack& AnimationClip::Float(std::string_view path, std::string_view property) {
  for (FloatTrack& t : floatTracks)
    if (t.path == path && t.property == property) return t;
  floatTracks.push_back(FloatTrack{std::string(path), std::string(property), {}});
  return floatTracks.back();
}

void AnimationClip::Extend(float time) { length = std::max(length, time); }

void AnimationClip::AddPositionKey(std::string_view path, float time, const glm::vec3& value) {
  InsertKey(Track(path).position, time, value);
  Extend(time);
}

void AnimationClip::AddRotationKey(std::string_view path, float time, const glm::quat& value) {
  // Slerp expects unit quaternions, so they are normalized once here and not at each sample.
  InsertKey(Track(path).rotation, time, glm::normalize(value));
  Extend(time);
}

void AnimationClip::AddScaleKey(std::string_view path, float time, const glm::vec3& value) {
  InsertKey(Track(path).scale, time, value);
  Extend(time);
}

void AnimationClip::AddFloatKey(std::string_view path, std::string_view property, float time, float value) {
  InsertKey(Float(path, property).keys, time, value);
  Extend(time);
}

glm::vec3 SampleTrack(std::span<const ClipKey<glm::vec3>> keys, float time) {
  // An empty track gives zero, for scale as well, so check for keys before using the sample as a
  // pose.
  return Sample(keys, time, glm::vec3(0.f), [](const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; });
}

glm::quat SampleTrack(std::span<const ClipKey<glm::quat>> keys, float time) {
  return Sample(keys, time, glm::quat(1.f, 0.f, 0.f, 0.f),
                [](const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); });
}

float SampleTrack(std::span<const ClipKey<float>> keys, float time) {
  return Sample(keys, time, 0.f, [](float a, float b, float t) { return a + (b - a) * t; });
}

}  // namespace shelter
