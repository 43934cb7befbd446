#pragma once
// Finds a named asset kept by library components (materials, clips) in constant time.
//
// The scene keeps one index per library type, mapping each asset name to the first
// library entry of that name in hierarchy order, so loading a scene or copying a template
// in play never walks the scene for a name it reads. Libraries list themselves while they
// exist (`AssetLibraries`); the index is made again from that short list when a library
// of the type is created or destroyed anywhere, and when a lookup misses or finds its
// entry renamed, so an edited library is never answered from a stale map; a hit answers
// from the map alone.
#include "engine/core/Scene.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace shelter {

// Every live library of one type, process-wide (a handful), and a count of their
// creations and destructions. Libraries call Added and Removed from their constructor and
// destructor.
template <class Library>
class AssetLibraries {
 public:
  static void Added(const Library& library) {
    All().push_back(&library);
    ++Generation();
  }
  static void Removed(const Library& library) {
    std::erase(All(), &library);
    ++Generation();
  }
  static std::vector<const Library*>& All() {
    static std::vector<const Library*> all;
    return all;
  }
  static std::uint64_t& Generation() {
    static std::uint64_t value = 0;
    return value;
  }
};



// `Library` has a vector member of shared pointers to assets (`Entries(library)`) and each
// asset a name (`NameOf(asset)`).
template <class Library, class Traits>
class AssetIndex final : public SceneSystem {
 public:
  using SceneSystem::SceneSystem;
  using Pointer = typename Traits::Pointer;

  Pointer Find(std::string_view name) {
    if (built_ != AssetLibraries<Library>::Generation()) Rebuild();
    if (Pointer found = Lookup(name)) return found;
    // A library filled or renamed since the map was made: look once more from scratch.
    Rebuild();
    return Lookup(name);
  }

  static AssetIndex& Of(const Scene& scene) {
    // The index is a cache: finding through a const scene may still fill it.
    return const_cast<Scene&>(scene).System<AssetIndex>();
  }

 private:
  struct Entry {
    const Library* library;
    std::size_t position;
  };

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  Pointer Lookup(std::string_view name) const {
    const auto it = names_.find(name);
    if (it == names_.end()) return nullptr;
    const auto& entries = Traits::Entries(*it->second.library);
    if (it->second.position >= entries.size()) return nullptr;
    const Pointer& asset = entries[it->second.position];
    if (!asset || Traits::NameOf(*asset) != name) return nullptr;
    return asset;
  }

  void Rebuild() {
    built_ = AssetLibraries<Library>::Generation();
    names_.clear();
    libraries_.clear();
    for (const Library* library : AssetLibraries<Library>::All())
      if (library->attached() && &library->scene() == &scene() && !library->destroyQueued()) libraries_.push_back(library);
    std::sort(libraries_.begin(), libraries_.end(),
              [](const Library* a, const Library* b) { return PrecedesInHierarchy(*a, *b); });
    for (const Library* library : libraries_) {
      const auto& entries = Traits::Entries(*library);
      for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i]) names_.try_emplace(std::string(Traits::NameOf(*entries[i])), Entry{library, i});
    }
  }

  std::uint64_t built_ = ~std::uint64_t{0};
  std::vector<const Library*> libraries_;
  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> names_;
};

}  // namespace shelter
