#pragma once
// Scene-file names of the audio types: the SoundLibrary component and the codecs of its
// entries and of SoundEffect fields (a sound's name, or {"clip", "volume", "positional"}).
namespace shelter {
class ComponentRegistry;
class StateDump;
void RegisterAudioComponents(ComponentRegistry& registry);
// The "audio" section of the state dump: the channel volumes, the mutes, the music playing
// and the voices in use.
void RegisterAudioDumpSections(StateDump& dump);
}  // namespace shelter
