/*
 * Picks a font file through fontconfig and bakes it into ImGui's atlas with the characters the UI
 * needs. ReadTexts collects strings in the form Load takes as extra characters, and Load asks Find
 * for the file and face index. If either the search or the loading fails, Load bakes ImGui's
 * built-in font instead and leaves cjk_ false.
 */
#include "app/desktop/FontSet.h"

#include "engine/core/Log.h"
#include "engine/platform/FileStore.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace shelter::app {
namespace {

constexpr unsigned kProbe = 0x7EA7;  // 级, as in the level label

// The comparison is case-sensitive, so a file ending in ".JSON" is passed over.
bool IsTextFile(const std::filesystem::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".json" || ext == ".txt" || ext == ".csv";
}

}  // namespace

bool FontSet::Find(std::string_view family, unsigned probe, std::string& path, int& index) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return false;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
  FcCharSet* wanted = FcCharSetCreate();
  // Asking for the probe in the pattern steers the match towards faces that cover it, but does not
  // force one; hence the check on the result below.
  FcCharSetAddChar(wanted, probe);
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  bool found = false;
  if (match) {
    FcChar8* file = nullptr;
    FcCharSet* has = nullptr;
    // fontconfig always offers something; only a face that has the glyph will do.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, probe)) {
      // The string belongs to the match, so it must be copied before FcPatternDestroy.
      path = reinterpret_cast<const char*>(file);
      index = 0;
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      found = true;
    }
    FcPatternDestroy(match);
  }
  FcCharSetDestroy(wanted);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return found;
}

// Appends to what `out` already holds. A missing folder adds nothing, and a file that cannot be
// read is logged and skipped.
void FontSet::ReadTexts(const std::string& folder, std::vector<std::string>& out) {
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || !IsTextFile(it->path())) continue;
    try {
      out.push_back(FileStore::ReadText(it->path().string()));
    } catch (const FileError& e) {
      Log::Warningf("UI font: {}", e.what());
    }
  }
}

// True means that some atlas was built, even with the built-in font; hasCjk() tells which one
// serves.
bool FontSet::Load(ImFontAtlas& atlas, const std::vector<std::string>& texts) {
  int index = 0;
  if (!Find("WenQuanYi Micro Hei", kProbe, path_, index)) {
    Log::Warning("UI font: no font with Chinese glyphs found through fontconfig; using the built-in font");
    ImFontConfig config;
    config.SizePixels = kBakeSize * 0.5f;
    font_ = atlas.AddFontDefault(&config);
    return atlas.Build();
  }
  ImFontGlyphRangesBuilder builder;
  builder.AddRanges(atlas.GetGlyphRangesChineseSimplifiedCommon());
  builder.AddText("级别金币木石水晶");
  // The builder keeps a set of code points, so characters repeated across the texts take no extra
  // room.
  for (const std::string& t : texts) builder.AddText(t.c_str(), t.c_str() + t.size());
  builder.AddChar(0xFFFD);
  builder.BuildRanges(&ranges_);

  ImFontConfig config;
  config.FontNo = index;
  // One sample per pixel keeps the atlas of a few thousand CJK glyphs to one 4k texture.
  config.OversampleH = 1;
  config.OversampleV = 1;
  config.PixelSnapH = true;
  font_ = atlas.AddFontFromFileTTF(path_.c_str(), kBakeSize, &config, ranges_.Data);
  if (!font_ || !atlas.Build()) {
    Log::Warningf("UI font: cannot load {}; using the built-in font", path_);
    // Clearing drops the failed font along with its settings, so font_ must be set anew before the
    // second build.
    atlas.Clear();
    font_ = atlas.AddFontDefault();
    return atlas.Build();
  }
  cjk_ = true;
  Log::Debugf("UI font: {} ({} glyphs)", path_, font_->Glyphs.Size);
  return true;
}

}  // namespace shelter::app
