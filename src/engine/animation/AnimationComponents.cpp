/*
 * Translates clips and curves between scene JSON and memory, and registers them with the player
 * and library components. Reading checks the shape of the data first and then builds through the
 * clip's and curve's own Add methods, which keep keys ordered. The ReadSite carries the path to
 * the current value for error messages, so pushes and pops must balance on success. Code after a
 * Fail relies on it not returning: it uses the value as valid and skips the Pop.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/scene/NamedAssetField.h"
#include "engine/scene/ObjectValue.h"
#include "engine/scene/ComponentRegistry.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace shelter {
namespace {

bool Finite(const nlohmann::json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// A key as [time, values...] with `arity` values; the time is not negative.
void CheckKey(const nlohmann::json& key, std::size_t arity, std::string_view expected, ReadSite& site) {
  // The size check comes first because Vec3 and the callers index the key without testing again. A
  // position key has arity 3, so it needs 4 numbers; a float key has arity 1 and needs 2.
  if (!key.is_array() || key.size() != arity + 1) site.Fail(expected, key);
  for (const auto& n : key)
    if (!Finite(n)) site.Fail(expected, key);
  if (key[0].get<double>() < 0.0) site.Fail(std::string(expected) + " with a time of 0 or more", key);
}

// Skips element 0, the time. The key must have passed CheckKey with arity 3.
glm::vec3 Vec3(const nlohmann::json& key) {
  return {key[1].get<float>(), key[2].get<float>(), key[3].get<float>()};
}

class ClipCodec final : public FieldCodec {
 public:
  // The codecs are held by reference, so the registry's codecs must outlive this one, and those
  // for the types used here are looked up at construction.
  explicit ClipCodec(ComponentRegistry& r)
      : string_(r.CodecOf<std::string>()),
        real_(r.CodecOf<float>()),
        wrap_(r.CodecOf<WrapMode>()),
        rotation_(r.CodecOf<glm::quat>()) {}

  std::string Expected() const override {
    return "an animation clip: an object with its tracks, or the name of a clip in a ClipLibrary";
  }

  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override {
    // ReadNamedAsset deals with the choice between a library name and an inline object; ReadInline
    // is handed over for the inline form.
    ReadNamedAsset<ClipLibrary>(v, *static_cast<std::shared_ptr<const AnimationClip>*>(field), site, *this, "animation clip",
                       [this](const nlohmann::json& value, ReadSite& at) { return ReadInline(value, at); });
  }

  nlohmann::json Write(const void* field) const override {
    const auto& clip = *static_cast<const std::shared_ptr<const AnimationClip>*>(field);
    // An unset clip is written as null. A set one is written out in full with its tracks, even if
    // it was first read by name from a library.
    if (!clip) return nullptr;
    nlohmann::json out = {{"name", clip->name}, {"length", clip->length}, {"wrapMode", wrap_.Write(&clip->wrapMode)}};
    nlohmann::json tracks = nlohmann::json::array();
    for (const TransformTrack& t : clip->transformTracks) {
      // The path is written even when the track has no keys, and ReadTrack creates such a track
      // again. Empty key lists are left out.
      nlohmann::json track = {{"path", t.path}};
      const auto vectors = [](const std::vector<ClipKey<glm::vec3>>& keys) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& k : keys) list.push_back({k.time, k.value.x, k.value.y, k.value.z});
        return list;
      };
      if (!t.position.empty()) track["position"] = vectors(t.position);
      if (!t.scale.empty()) track["scale"] = vectors(t.scale);
      if (!t.rotation.empty()) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& k : t.rotation) {
          // The rotation codec writes the values alone, so the time is put in front: [x, y, z]
          // becomes [time, x, y, z], the form ReadTrack takes apart.
          nlohmann::json key = rotation_.Write(&k.value);
          key.insert(key.begin(), k.time);
          list.push_back(std::move(key));
        }
        track["rotation"] = std::move(list);
      }
      tracks.push_back(std::move(track));
    }
    out["tracks"] = std::move(tracks);
    nlohmann::json floats = nlohmann::json::array();
    for (const FloatTrack& f : clip->floatTracks) {
      nlohmann::json keys = nlohmann::json::array();
      for (const auto& k : f.keys) keys.push_back({k.time, k.value});
      floats.push_back({{"path", f.path}, {"property", f.property}, {"keys", std::move(keys)}});
    }
    out["floats"] = std::move(floats);
    return out;
  }

 private:
  std::shared_ptr<const AnimationClip> ReadInline(const nlohmann::json& v, ReadSite& site) const {
    auto clip = std::make_shared<AnimationClip>();
    // Held back until the loop is done, because members are visited in name order and "length"
    // comes before "tracks". Adding keys also raises clip->length, so a value stored at once could
    // be changed without notice.
    std::optional<float> length;
    for (const auto& [key, value] : v.items()) {
      if (key == "name") {
        ReadMember(string_, value, key, clip->name, site);
      } else if (key == "wrapMode") {
        ReadMember(wrap_, value, key, clip->wrapMode, site);
      } else if (key == "length") {
        float l = 0.f;
        ReadMember(real_, value, key, l, site);
        // Written as a negated comparison so that NaN is refused along with negative values.
        if (!(l >= 0.f)) {
          site.Push(key);
          site.Fail("a length of 0 or more seconds", value);
        }
        length = l;
      } else if (key == "tracks") {
        ReadList(key, value, site, [&](const nlohmann::json& t) { ReadTrack(t, *clip, site); });
      } else if (key == "floats") {
        ReadList(key, value, site, [&](const nlohmann::json& t) { ReadFloatTrack(t, *clip, site); });
      } else {
        UnknownMember(site, "an animation clip", key, "name, wrapMode, length, tracks, floats");
      }
    }
    if (length) {
      // By now clip->length is the time of the last key. With a last key at 0.8, a length of 0.6
      // is refused, while 1.0 is taken and leaves the final 0.2 seconds holding the end pose.
      // Without a "length" the clip ends at its last key.
      if (*length < clip->length) {
        site.Push("length");
        site.Fail(fmt::format("a length of at least {} (the last key's time)", clip->length), v["length"]);
      }
      clip->length = *length;
    }
    return clip;
  }

  template <class F>
  static void ReadList(const std::string& key, const nlohmann::json& value, ReadSite& site, F&& each) {
    // The member name and index are pushed around the callback so that a failure can name the
    // exact entry, such as the second key of the first track. The callback must leave the site as
    // it found it.
    site.Push(key);
    if (!value.is_array()) site.Fail("a list of tracks", value);
    for (std::size_t i = 0; i < value.size(); ++i) {
      site.PushIndex(i);
      each(value[i]);
      site.Pop();
    }
    site.Pop();
  }

  static std::string PathOf(const nlohmann::json& t, ReadSite& site) {
    // A missing path means the same as "", the animated object itself.
    if (!t.contains("path")) return {};
    site.Push("path");
    if (!t["path"].is_string()) site.Fail("a path below the animated object (\"\" for itself)", t["path"]);
    site.Pop();
    return t["path"].get<std::string>();
  }

  void ReadTrack(const nlohmann::json& t, AnimationClip& clip, ReadSite& site) const {
    if (!t.is_object()) site.Fail("a track: an object with a path and position, rotation or scale keys", t);
    const std::string path = PathOf(t, site);
    // Creates the track before any key is seen, so one with only a path survives a read and a
    // write. Two entries with the same path merge into one track, where a later key at the same
    // time wins.
    clip.Track(path);
    for (const auto& member : t.items()) {
      // Plain references, not a structured binding: clang 14 cannot capture those.
      const std::string& key = member.key();
      const nlohmann::json& keys = member.value();
      if (key == "path") continue;
      if (key != "position" && key != "rotation" && key != "scale")
        UnknownMember(site, "a track", key, "path, position, rotation, scale");
      const char* expected = key == "rotation" ? "a key [time, x, y, z] in Euler degrees" : "a key [time, x, y, z]";
      ReadList(key, keys, site, [&](const nlohmann::json& k) {
        // Must come before the reads below, which index the key's elements unchecked.
        CheckKey(k, 3, expected, site);
        const float time = k[0].get<float>();
        if (key == "position") {
          clip.AddPositionKey(path, time, Vec3(k));
        } else if (key == "scale") {
          clip.AddScaleKey(path, time, Vec3(k));
        } else {
          glm::quat q{1.f, 0.f, 0.f, 0.f};
          // The rotation codec is given the three angles without the time, so angles follow the
          // same convention as other rotation fields.
          rotation_.Read(nlohmann::json::array({k[1], k[2], k[3]}), &q, site);
          clip.AddRotationKey(path, time, q);
        }
      });
    }
  }

  void ReadFloatTrack(const nlohmann::json& t, AnimationClip& clip, ReadSite& site) const {
    if (!t.is_object()) site.Fail("a float track: an object with a path, a property and keys", t);
    const std::string path = PathOf(t, site);
    std::string property;
    // This pass only collects the property and rejects unknown members. Members come in name
    // order, "keys" before "property", so reading the keys here would file them under an empty
    // name.
    for (const auto& [key, value] : t.items()) {
      if (key == "property") ReadMember(string_, value, key, property, site);
      else if (key != "path" && key != "keys") UnknownMember(site, "a float track", key, "path, property, keys");
    }
    if (property.empty()) site.FailText("a float track needs the name of a material property (\"property\")");
    // Registers the track even if "keys" is missing or empty, so it is not lost when the clip is
    // written back.
    clip.Float(path, property);
    if (!t.contains("keys")) return;
    ReadList("keys", t["keys"], site, [&](const nlohmann::json& k) {
      CheckKey(k, 1, "a key [time, value]", site);
      clip.AddFloatKey(path, property, k[0].get<float>(), k[1].get<float>());
    });
  }

  const FieldCodec& string_;
  const FieldCodec& real_;
  const FieldCodec& wrap_;
  const FieldCodec& rotation_;
};

class CurveCodec final : public FieldCodec {
 public:
  explicit CurveCodec(ComponentRegistry& r) : mode_(r.CodecOf<CurveInterpolation>()) {}

  std::string Expected() const override {
    return "a curve: a list of keys [time, value] or [time, value, inTangent, outTangent], or an object with "
           "\"keys\" and \"interpolation\"";
  }

  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override {
    // Built in a local and moved into the field at the end, so a failed read leaves the old curve
    // as it was.
    AnimationCurve curve;
    // Points at the list itself in the short form and at the "keys" member in the object form; the
    // rest of the method treats both alike.
    const nlohmann::json* keys = &v;
    if (v.is_object()) {
      for (const auto& [key, value] : v.items()) {
        if (key == "interpolation") ReadMember(mode_, value, key, curve.interpolation, site);
        else if (key != "keys") UnknownMember(site, "a curve", key, "keys, interpolation");
      }
      if (!v.contains("keys")) site.FailText("a curve needs its \"keys\"");
      keys = &v["keys"];
      site.Push("keys");
    }
    if (!keys->is_array()) site.Fail(Expected(), *keys);
    for (std::size_t i = 0; i < keys->size(); ++i) {
      const nlohmann::json& k = (*keys)[i];
      site.PushIndex(i);
      // Tangents come as a pair or not at all, so three numbers are refused. A key of two numbers
      // keeps flat tangents, and under the default Hermite mode [[0, 0], [1, 1]] therefore eases:
      // at 0.25 it gives about 0.156, not 0.25.
      if (!k.is_array() || (k.size() != 2 && k.size() != 4)) site.Fail("a key [time, value(, inTangent, outTangent)]", k);
      for (const auto& n : k)
        if (!Finite(n)) site.Fail("a key of numbers", k);
      Keyframe key{k[0].get<float>(), k[1].get<float>()};
      if (k.size() == 4) {
        key.inTangent = k[2].get<float>();
        key.outTangent = k[3].get<float>();
      }
      // AddKey would quietly sort a late key or replace one at an equal time, so the order is
      // checked before it is called.
      if (!curve.keys.empty() && key.time <= curve.keys.back().time)
        site.Fail("keys in increasing time order", k);
      curve.AddKey(key);
      site.Pop();
    }
    // Matches the push of "keys", which only the object form made.
    if (v.is_object()) site.Pop();
    *static_cast<AnimationCurve*>(field) = std::move(curve);
  }

  nlohmann::json Write(const void* field) const override {
    const auto& curve = *static_cast<const AnimationCurve*>(field);
    nlohmann::json keys = nlohmann::json::array();
    // Writes the tangents out even when they are zero, so the output is always the long form,
    // whichever form was read.
    for (const Keyframe& k : curve.keys) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return {{"interpolation", mode_.Write(&curve.interpolation)}, {"keys", std::move(keys)}};
  }

 private:
  const FieldCodec& mode_;
};

}  // namespace

void RegisterAnimationComponents(ComponentRegistry& registry) {
  // The enums go first because the codec constructors below look up their codecs, and the codecs
  // precede the components whose fields hold these types.
  registry.Enum<WrapMode>("WrapMode", {{"Once", WrapMode::Once},
                                       {"Loop", WrapMode::Loop},
                                       {"ClampForever", WrapMode::ClampForever}});
  registry.Enum<CurveInterpolation>("CurveInterpolation",
                                    {{"Linear", CurveInterpolation::Linear}, {"Hermite", CurveInterpolation::Hermite}});
  registry.Codec<std::shared_ptr<const AnimationClip>>(std::make_unique<ClipCodec>(registry));
  registry.Codec<AnimationCurve>(std::make_unique<CurveCodec>(registry));

  registry.Add<ClipLibrary>().Field("clips", &ClipLibrary::clips);
  registry.Add<AnimationPlayer>()
      .Field("clip", &AnimationPlayer::clip)
      .Field("clips", &AnimationPlayer::clips)
      .Field("playAutomatically", &AnimationPlayer::playAutomatically)
      .Field("speed", &AnimationPlayer::speed)
      .Field("unscaledTime", &AnimationPlayer::unscaledTime)
      // Plays the default clip, as a player that plays automatically starts with it.
      .Method("Play", [](AnimationPlayer& player) {
        // Without a default clip the call does nothing, so whatever is playing goes on.
        if (player.clip) player.Play(player.clip);
      })
      .Method("Stop", [](AnimationPlayer& player) { player.Stop(); });
}

}  // namespace shelter
