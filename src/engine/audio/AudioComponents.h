#pragma once
// Scene-file names of the audio types: the SoundLibrary component and the codecs of its
// entries and of SoundEffect fields (a sound's name, or {"clip", "volume", "positional"}).
namespace shelter {
class ComponentRegistry;
void RegisterAudioComponents(ComponentRegistry& registry);
}  // namespace shelter
