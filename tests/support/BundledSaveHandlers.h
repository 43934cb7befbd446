#pragma once
// The save handlers of the bundled shelter (their guids in assets/scenes/shelter.json), for
// tests that write a save of that scene by hand.
namespace shelter::test {

inline constexpr const char* kHeroHandler = "4b8e2f1c-7d3a-4e6b-9a51-0c2d8f6e3b71";
inline constexpr const char* kJunkHandler = "c3a1f0d2-5b7e-4f19-8d46-2e9b7a0c5f13";
inline constexpr const char* kBuildingsHandler = "c4b364c4-65b2-4e82-b8a8-7a8c4e59febe";
inline constexpr const char* kBridgeHandler = "ef6d1672-7671-4166-bcdb-59d6830918ad";

}  // namespace shelter::test
