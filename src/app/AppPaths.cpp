/*
 * Derives folder paths from what SDL reports about the executable and the user. An assets folder
 * counts as found only when it holds a scenes folder, and the scene path is built on it. Failed
 * folder lookups give an empty string, while the scene path falls back to a relative one.
 */
#include "app/AppPaths.h"

#include <SDL.h>

#include <filesystem>

namespace shelter::app {
namespace {

std::string BasePath() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::string path = base;
  SDL_free(base);
  return path;
}

}  // namespace

std::string AssetsDir() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string base = BasePath();
  if (!base.empty()) {
    for (const char* relative : {"assets", "../assets", "../share/shelter/assets"}) {
      const fs::path candidate = fs::path(base) / relative;
      // With base /opt/game/bin/, the third candidate normalises to
      // /opt/game/share/shelter/assets. Passing ec makes an unreadable candidate count as absent
      // instead of throwing.
      if (fs::is_directory(candidate / "scenes", ec)) return candidate.lexically_normal().string();
    }
  }
#ifdef SHELTER_SOURCE_ASSETS
  if (fs::is_directory(fs::path(SHELTER_SOURCE_ASSETS) / "scenes", ec)) return SHELTER_SOURCE_ASSETS;
#endif
  return {};
}

std::string DefaultScenePath() {
  const std::string assets = AssetsDir();
  if (assets.empty()) return "assets/scenes/shelter.json";
  return (std::filesystem::path(assets) / "scenes" / "shelter.json").string();
}

std::string DefaultDataDir() {
  char* pref = SDL_GetPrefPath("shelter", "shelter");
  if (!pref) return {};
  std::string path = pref;
  SDL_free(pref);
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  return path;
}

}  // namespace shelter::app
