#pragma once
// A material as data: the shader the front end should draw with, named float and colour
// properties, keywords and where it sorts. Property names are resolved once to an id
// (PropertyToID) so code that sets a property every hit does not compare strings.
//
// Properties the front end understands (every material starts with them):
//   _Color          base colour (rgb) and opacity (a)
//   _DirtColor      colour of the dirt layer
//   _DirtAmount     0 clean .. 1 fully dirty: how much _DirtColor is blended over _Color
//   _Transparency   0 opaque .. 1 invisible: fades a whole overlay. A junk's dirt layer gets
//                   1 - health here (0 intact, 1 cleared), so it wears away as it is cleaned
//   _Alpha          opacity multiplier of a see-through material
//   _EmissionColor  added light, drawn only while the keyword _EMISSION is enabled
// Other names are kept and handed on untouched.
#include "engine/core/Color.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shelter {

class Material {
 public:
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kDirtColor = "_DirtColor";
  static constexpr std::string_view kDirtAmount = "_DirtAmount";
  static constexpr std::string_view kTransparency = "_Transparency";
  static constexpr std::string_view kAlpha = "_Alpha";
  static constexpr std::string_view kEmissionColor = "_EmissionColor";
  static constexpr std::string_view kEmissionKeyword = "_EMISSION";
  static constexpr std::string_view kDefaultShader = "Standard";

  // Render queues as the engine the game was designed for numbers them.
  static constexpr int kQueueGeometry = 2000;
  static constexpr int kQueueTransparent = 3000;

  struct FloatProperty {
    int id;
    float value;
  };
  struct ColorProperty {
    int id;
    Color value;
  };

  explicit Material(std::string name = "Material", std::string shader = std::string(kDefaultShader));
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;
  Material(Material&&) noexcept = default;
  Material& operator=(Material&&) noexcept = default;

  // One process-wide table: the same name always gives the same id. An empty name is
  // refused with a log line and gives kInvalidId, which every setter ignores.
  static constexpr int kInvalidId = -1;
  static int PropertyToID(std::string_view name);
  // The name behind an id; empty for an id that was never handed out.
  static std::string_view PropertyName(int id);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader);

  void SetFloat(int id, float value);
  void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
  // 0 when the material has no such float.
  float GetFloat(int id) const;
  float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
  bool HasFloat(int id) const;

  void SetColor(int id, const Color& value);
  void SetColor(std::string_view name, const Color& value) { SetColor(PropertyToID(name), value); }
  // Clear (0, 0, 0, 0) when the material has no such colour.
  Color GetColor(int id) const;
  Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
  bool HasColor(int id) const;

  // The base colour, _Color.
  Color color() const;
  void SetColor(const Color& value);

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  std::span<const std::string> keywords() const { return keywords_; }

  int renderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue);
  // Drawn after the opaque geometry, blended by alpha.
  bool transparent() const { return renderQueue_ >= kQueueTransparent; }
  void SetTransparent(bool transparent) { SetRenderQueue(transparent ? kQueueTransparent : kQueueGeometry); }

  std::span<const FloatProperty> floats() const;
  std::span<const ColorProperty> colors() const { return colors_; }

  // Grows on every change, so the front end can skip re-uploading an unchanged material.
  std::uint64_t version() const { return version_; }

 private:
  FloatProperty* FindFloat(int id);
  void AddFloat(const FloatProperty& property);
  const FloatProperty* FindFloat(int id) const;
  ColorProperty* FindColor(int id);
  const ColorProperty* FindColor(int id) const;
  bool ValidId(int id, std::string_view operation) const;

  std::string name_;
  std::string shader_;
  // Every material starts with the dirt, transparency and alpha floats. They and one more
  // live inside the material, so setting the dirt on a junk's own copy every frame reads no
  // other block; a material with more floats keeps all of them in moreFloats_.
  static constexpr std::size_t kInlineFloats = 4;
  std::array<FloatProperty, kInlineFloats> inlineFloats_{};
  std::size_t inlineFloatCount_ = 0;
  std::vector<FloatProperty> moreFloats_;
  std::vector<ColorProperty> colors_;
  std::vector<std::string> keywords_;
  int renderQueue_ = kQueueGeometry;
  std::uint64_t version_ = 0;
};

}  // namespace shelter
