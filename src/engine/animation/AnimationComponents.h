#pragma once
// Scene-file names of the animation player and the clip library, with the codecs for
// clips (inline, or shared by name through a ClipLibrary) and for curves.
//
//   clip:  { "name": "Hero.Run", "wrapMode": "Loop", "length": 0.6,
//            "tracks": [{ "path": "Body", "position": [[0, 0, 1, 0], [0.3, 0, 1.1, 0]],
//                         "rotation": [[0, 0, 0, 0]], "scale": [[0, 1, 1, 1]] }],
//            "floats": [{ "path": "Body", "property": "_DirtAmount", "keys": [[0, 0], [1, 1]] }] }
//   curve: { "interpolation": "Hermite", "keys": [[0, 0], [1, 1, 0, 0]] }  (time, value, in, out)
//          or just the list of keys.
namespace shelter {
class ComponentRegistry;
void RegisterAnimationComponents(ComponentRegistry& registry);
}  // namespace shelter
