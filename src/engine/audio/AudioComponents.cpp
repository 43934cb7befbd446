/*
 * Reads and writes two JSON value types, sounds and sound effects, registers the library component
 * that holds sounds, and reports live audio state to the dump. A sound is built while its JSON is
 * read. An effect only notes its sound's name at that point and gets its clip from a deferred
 * lookup, so effects and libraries may be read in either order. Writing goes the other way, from a
 * sound to its stored source and from an effect to its clip's name.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundEffect.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace shelter {
namespace {

using audio::SoundAsset;
using audio::SoundEffect;
using audio::SoundLibrary;

// One entry of a SoundLibrary's "sounds": made (synthesised or read) as it is read.
class SoundAssetCodec final : public FieldCodec {
 public:
  std::string Expected() const override {
    return "a sound: {\"name\", and \"layers\" (a recipe), \"preset\" (a recipe of the sound presets) or \"wav\" (a file)}";
  }

  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override {
    auto& out = *static_cast<std::shared_ptr<const SoundAsset>*>(field);
    if (v.is_null()) {
      out = nullptr;
      return;
    }
    if (!v.is_object()) site.Fail(Expected(), v);
    try {
      out = audio::MakeSound(v, std::filesystem::path(site.file()).parent_path());
    } catch (const std::invalid_argument& e) {
      // Turns std::invalid_argument into a read error that carries its place in the file; other
      // exceptions pass through unchanged.
      site.FailText(e.what());
    }
  }

  nlohmann::json Write(const void* field) const override {
    const auto& sound = *static_cast<const std::shared_ptr<const SoundAsset>*>(field);
    // Gives back the JSON stored with the sound, so nothing has to be worked out from samples. An
    // empty entry becomes null, which Read turns into a null pointer again.
    return sound ? sound->source : nlohmann::json(nullptr);
  }
};

// A SoundEffect: the name of a library sound, or an object with its volume and placement.
// The name is looked up once every object exists, so the library may come later.
class SoundEffectCodec final : public FieldCodec {
 public:
  std::string Expected() const override {
    return "a sound effect: the name of a sound in a SoundLibrary, or {\"clip\", \"volume\", \"positional\"}";
  }

  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override {
    auto& out = *static_cast<SoundEffect*>(field);
    // Resetting first gives members absent from the JSON their defaults and drops a clip left from
    // an earlier value. A null therefore ends as an effect without a clip.
    out = SoundEffect{};
    if (v.is_null()) return;
    const nlohmann::json* name = nullptr;
    if (v.is_string()) {
      name = &v;
    } else if (v.is_object()) {
      for (const auto& [key, value] : v.items()) {
        if (key == "clip" && value.is_string()) {
          name = &value;
        } else if (key == "volume" && value.is_number() && value.get<double>() >= 0 && value.get<double>() <= 1) {
          out.volume = value.get<float>();
        } else if (key == "positional" && value.is_boolean()) {
          out.positional = value.get<bool>();
        } else if (key == "clip" || key == "volume" || key == "positional") {
          // Reached when the key is known but its value failed the tests above: a "volume" of 1.5
          // is a number, yet misses the range and is reported here, while a misspelt key goes on
          // to the next branch.
          site.FailText(fmt::format("\"{}\": expected {}, got {}", key,
                                    key == "clip"     ? "the name of a sound"
                                    : key == "volume" ? "a number from 0 to 1"
                                                      : "true or false",
                                    DescribeJson(value)));
        } else {
          site.FailText(fmt::format("unknown member \"{}\" of a sound effect (known: clip, volume, positional)", key));
        }
      }
      // The name is dereferenced after this block, so an object without a usable "clip" must not
      // get past here.
      if (!name || name->get_ref<const std::string&>().empty())
        site.FailText("a sound effect names its sound in \"clip\"");
    } else {
      site.Fail(Expected(), v);
    }
    // FindSound writes through this field pointer later, so the field has to stay at the same
    // address until the deferred lookups have run.
    site.Defer(&FindSound, nullptr, &out, *name);
  }

  nlohmann::json Write(const void* field) const override {
    const auto& effect = *static_cast<const SoundEffect*>(field);
    if (!effect.clip) return nullptr;
    // The bare name is used only when it loses nothing. At volume 0.5, or when not positional, the
    // effect is written as an object with all three members.
    if (effect.volume == 1.f && effect.positional) return effect.clip->name;
    return {{"clip", effect.clip->name}, {"volume", effect.volume}, {"positional", effect.positional}};
  }

 private:
  static void FindSound(const ReadSite& at, const void*, void* field, const nlohmann::json& name) {
    auto& out = *static_cast<SoundEffect*>(field);
    const std::string& text = name.get_ref<const std::string&>();
    // Read left the clip null, so a missing holder and an unknown name both end in the error
    // below.
    if (GameObject* holder = at.holder()) out.clip = SoundLibrary::FindIn(holder->scene(), text);
    if (!out.clip) at.FailText(fmt::format("no sound named \"{}\" in a SoundLibrary of the scene", text));
  }
};

}  // namespace

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Codec<std::shared_ptr<const SoundAsset>>(std::make_unique<SoundAssetCodec>());
  registry.Codec<SoundEffect>(std::make_unique<SoundEffectCodec>());
  registry.Add<SoundLibrary>().Field("sounds", &SoundLibrary::sounds);
}

}  // namespace shelter

namespace shelter {

void RegisterAudioDumpSections(StateDump& dump) {
  dump.Set("audio", [](Scene& scene) -> StateDump::Json {
    // Of() would make an audio system on first use; looking with FindSystem keeps the dump from
    // changing the scene, and a scene without one gives null.
    const auto* audio = scene.FindSystem<audio::AudioSystem>();
    if (!audio) return nullptr;
    // Null once the voice has stopped, even if the system still remembers the clip. Both arms
    // below are wrapped in Json because the conditional needs one common type.
    const audio::SoundClip* music = audio->musicClip();
    const audio::SoundClip* fading = audio->fadingMusicClip();
    return {{"effectsVolume", StateDump::Number(audio->volume(audio::AudioChannel::Effects))},
            {"musicVolume", StateDump::Number(audio->volume(audio::AudioChannel::Music))},
            {"muted", audio->muted()},
            {"focusMuted", audio->focusMuted()},
            {"music", music ? StateDump::Json(music->name) : StateDump::Json(nullptr)},
            {"fadingMusic", fading ? StateDump::Json(fading->name) : StateDump::Json(nullptr)},
            {"voices", audio->mixer().activeVoices()}};
  });
}

}  // namespace shelter
