#pragma once
// The UI's font: the CJK font fontconfig finds (WenQuanYi Micro Hei), baked into Dear
// ImGui's atlas with the common simplified Chinese glyphs plus every character the game's
// own texts use. Without it the built-in ImGui font serves, with a log line, so Latin
// text still reads.
#include <imgui.h>

#include <string>
#include <string_view>
#include <vector>

namespace shelter::app {

class FontSet {
 public:
  // The pixel size glyphs are rasterised at; labels scale from it.
  static constexpr float kBakeSize = 36.f;

  // Loads into `atlas` (of the current ImGui context). `texts` are extra strings whose
  // characters must be in the atlas.
  bool Load(ImFontAtlas& atlas, const std::vector<std::string>& texts);
  ImFont* font() const { return font_; }
  bool hasCjk() const { return cjk_; }
  const std::string& path() const { return path_; }

  // The file and face index of the font fontconfig picks for `family` covering `probe`
  // (a code point); false when none does.
  static bool Find(std::string_view family, unsigned probe, std::string& path, int& index);
  // Every text file under `folder` (scenes, templates, resources): where the game's
  // texts live.
  static void ReadTexts(const std::string& folder, std::vector<std::string>& out);

 private:
  ImFont* font_ = nullptr;
  bool cjk_ = false;
  std::string path_;
  ImVector<ImWchar> ranges_;  // the atlas keeps a pointer to it until it is built
};

}  // namespace shelter::app
