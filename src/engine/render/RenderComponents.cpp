/*
 * Teaches the component registry to read and write meshes, materials, material libraries,
 * renderers and outlines. The mesh codec fills a MeshShape from JSON, checks it and asks the
 * shared mesh cache for the result. The material codec takes a library name or an inline object,
 * and inline objects pass through a cache of its own so that repeated reads of one JSON value
 * share a material. Both codecs keep references to simpler codecs from the registry, which must
 * exist before them and outlive them.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/GameObject.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/scene/NamedAssetField.h"
#include "engine/scene/ObjectValue.h"
#include "engine/scene/ComponentRegistry.h"

#include <fmt/format.h>

#include <cmath>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace shelter {
namespace {

// A primitive shape: {"kind": "Capsule", "radius": 0.3, "height": 1.6}, or just its kind.
class MeshCodec final : public FieldCodec {
 public:
  explicit MeshCodec(ComponentRegistry& r)
      : kind_(r.CodecOf<MeshKind>()), vec3_(r.CodecOf<glm::vec3>()), real_(r.CodecOf<float>()), int_(r.CodecOf<int>()) {}

  std::string Expected() const override {
    return "a mesh: a shape kind (" + kind_.Expected() + ") or an object with \"kind\" and its sizes";
  }

  // The field must point to a shared pointer to a const Mesh, since the cast cannot check it. Null
  // clears the mesh, a string sets only the kind, and an object may leave out anything but the
  // kind; what is left out keeps MeshShape's default. The string "Capsule" gives radius 0.5 and
  // height 1, which just passes the check, as 1 >= 2 * 0.5.
  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override {
    auto& out = *static_cast<std::shared_ptr<const Mesh>*>(field);
    if (v.is_null()) {
      out = nullptr;
      return;
    }
    MeshShape shape;
    if (v.is_string()) {
      kind_.Read(v, &shape.kind, site);
    } else if (v.is_object()) {
      if (!v.contains("kind")) site.FailText("a mesh needs a \"kind\" (" + kind_.Expected() + ")");
      for (const auto& [key, value] : v.items()) {
        if (key == "kind") ReadMember(kind_, value, key, shape.kind, site);
        else if (key == "size") ReadMember(vec3_, value, key, shape.size, site);
        else if (key == "radius") ReadMember(real_, value, key, shape.radius, site);
        else if (key == "height") ReadMember(real_, value, key, shape.height, site);
        else if (key == "segments") ReadMember(int_, value, key, shape.segments, site);
        else if (key == "rings") ReadMember(int_, value, key, shape.rings, site);
        else if (key == "subdivisions") ReadMember(int_, value, key, shape.subdivisions, site);
        else UnknownMember(site, "a mesh", key, "kind, size, radius, height, segments, rings, subdivisions");
      }
    } else {
      site.Fail(Expected(), v);
    }
    // Must run before Primitive, which would replace bad values and only log them.
    Check(shape, v, site);
    out = Mesh::Primitive(shape);
  }

  nlohmann::json Write(const void* field) const override {
    const auto& mesh = *static_cast<const std::shared_ptr<const Mesh>*>(field);
    if (!mesh) return nullptr;
    // Custom has no name in the registered enum, so such a mesh is written as its own name instead
    // of a shape.
    if (mesh->shape.kind == MeshKind::Custom) return mesh->name;
    const MeshShape& s = mesh->shape;
    return {{"kind", kind_.Write(&s.kind)}, {"size", vec3_.Write(&s.size)}, {"radius", s.radius},
            {"height", s.height}, {"segments", s.segments}, {"rings", s.rings}, {"subdivisions", s.subdivisions}};
  }

 private:
  // Generated meshes repair bad sizes with a log line; a file says what it means instead.
  static void Check(const MeshShape& s, const nlohmann::json& v, ReadSite& site) {
    // isfinite turns away NaN and infinity. The size tests do not look at the kind, so a sphere
    // with height 0 is refused although a sphere does not use its height.
    const auto positive = [](float f) { return std::isfinite(f) && f > 0.f; };
    if (!positive(s.size.x) || !positive(s.size.y) || !positive(s.size.z))
      site.Fail("a mesh with every size above 0", v);
    if (!positive(s.radius) || !positive(s.height)) site.Fail("a mesh with radius and height above 0", v);
    if (s.segments < 3 || s.segments > 256) site.Fail("a mesh with 3 to 256 segments", v);
    if (s.rings < 1 || s.rings > 128) site.Fail("a mesh with 1 to 128 rings", v);
    if (s.subdivisions < 1 || s.subdivisions > 256) site.Fail("a mesh with 1 to 256 subdivisions", v);
    // The height includes both domes, so radius 0.6 needs a height of at least 1.2, and leaving
    // the height at its default of 1 is refused.
    if (s.kind == MeshKind::Capsule && s.height < 2.f * s.radius)
      site.Fail("a capsule at least as high as its width (height >= 2 * radius)", v);
  }

  const FieldCodec& kind_;
  const FieldCodec& vec3_;
  const FieldCodec& real_;
  const FieldCodec& int_;
};

// A material inline ({"color": "#88aa44", "dirtAmount": 0.5, ...}, starting from a fresh
// material's values) or the name of one in a MaterialLibrary of the scene.
class MaterialCodec final : public FieldCodec {
 public:
  explicit MaterialCodec(ComponentRegistry& r)
      : string_(r.CodecOf<std::string>()),
        color_(r.CodecOf<Color>()),
        real_(r.CodecOf<float>()),
        bool_(r.CodecOf<bool>()),
        int_(r.CodecOf<int>()),
        strings_(r.CodecOf<std::vector<std::string>>()) {}

  std::string Expected() const override {
    return "a material: an object of its properties, or the name of a material in a MaterialLibrary";
  }

  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override {
    ReadNamedAsset<MaterialLibrary>(v, *static_cast<std::shared_ptr<Material>*>(field), site, *this, "material",
                       [this](const nlohmann::json& value, ReadSite& at) { return SharedInline(value, at); });
  }

  // Built-in properties come out under the keys ReadInline takes: _DirtAmount becomes dirtAmount.
  // The emission flag stands for the keyword _EMISSION, and the renderQueue number covers what a
  // file may also say with transparent.
  nlohmann::json Write(const void* field) const override {
    const auto& m = *static_cast<const std::shared_ptr<Material>*>(field);
    if (!m) return nullptr;
    nlohmann::json out = {{"name", m->name()}, {"shader", m->shader()}};
    for (const auto& c : m->colors()) out[LowerName(Material::PropertyName(c.id))] = color_.Write(&c.value);
    for (const auto& f : m->floats()) out[LowerName(Material::PropertyName(f.id))] = f.value;
    out["emission"] = m->IsKeywordEnabled(Material::kEmissionKeyword);
    out["renderQueue"] = m->renderQueue();
    return out;
  }

 private:
  // "_DirtColor" -> "dirtColor": the file spells the built-in properties as fields.
  static std::string LowerName(std::string_view property) {
    std::string name(property.starts_with('_') ? property.substr(1) : property);
    // tolower is undefined for a negative char, hence the cast to unsigned char first.
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
  }

  // Every copy of a template reads the same inline material: the copies share one, as
  // they would a named one (a renderer that changes its material makes its own copy
  // first, see MeshRenderer::material). A material each was about a kilobyte per junk of
  // a large shelter. Known by the value's address and checked by its contents, so a
  // value at an address another file's value once had is never mistaken for it.
  std::shared_ptr<Material> SharedInline(const nlohmann::json& v, ReadSite& site) const {
    // Held through the whole read, so two threads that meet the same value cannot both build a
    // material. The mutex is not recursive, so ReadInline must not come back to this function.
    const std::lock_guard lock(inlineMutex_);
    auto& known = inline_[&v];
    // lock() gives null on a first visit and also once the last owner has let go; in both cases
    // the material is built below.
    if (auto material = known.second.lock(); material && known.first == v) return material;
    auto material = ReadInline(v, site);
    // Keeps a copy of the JSON for later comparison, and a weak pointer so that the cache does not
    // keep an unused material alive.
    known = {v, material};
    return material;
  }

  // Members are visited in key order, since nlohmann::json sorts object keys, and a later one can
  // override an earlier one. With renderQueue 3100 and transparent true, the queue becomes 3100
  // and then 3000. Likewise floats comes after alpha, so an _Alpha entry there replaces the value
  // and is not held to the range 0 to 1.
  std::shared_ptr<Material> ReadInline(const nlohmann::json& v, ReadSite& site) const {
    auto m = std::make_shared<Material>();
    for (const auto& [key, value] : v.items()) {
      if (key == "name") {
        std::string name;
        ReadMember(string_, value, key, name, site);
        m->SetName(std::move(name));
      } else if (key == "shader") {
        std::string shader;
        ReadMember(string_, value, key, shader, site);
        m->SetShader(std::move(shader));
      } else if (key == "color" || key == "dirtColor" || key == "emissionColor") {
        Color c;
        ReadMember(color_, value, key, c, site);
        m->SetColor(key == "color" ? Material::kColor
                    : key == "dirtColor" ? Material::kDirtColor : Material::kEmissionColor, c);
      } else if (key == "dirtAmount" || key == "transparency" || key == "alpha") {
        float f = 0.f;
        ReadMember(real_, value, key, f, site);
        if (f < 0.f || f > 1.f) {
          site.Push(key);
          site.Fail("a number from 0 to 1", value);
        }
        m->SetFloat(key == "dirtAmount" ? Material::kDirtAmount
                    : key == "transparency" ? Material::kTransparency : Material::kAlpha, f);
      } else if (key == "emission") {
        bool on = false;
        ReadMember(bool_, value, key, on, site);
        if (on) m->EnableKeyword(Material::kEmissionKeyword);
        else m->DisableKeyword(Material::kEmissionKeyword);
      } else if (key == "transparent") {
        bool on = false;
        ReadMember(bool_, value, key, on, site);
        // Writing false also has an effect: it sets the queue to kQueueGeometry, 2000, over any
        // renderQueue read before.
        m->SetTransparent(on);
      } else if (key == "renderQueue") {
        int queue = 0;
        ReadMember(int_, value, key, queue, site);
        // A queue outside 0 to 5000 does not fail the read here: SetRenderQueue logs it and the
        // material keeps the queue it had.
        m->SetRenderQueue(queue);
      } else if (key == "keywords") {
        std::vector<std::string> words;
        ReadMember(strings_, value, key, words, site);
        for (const auto& w : words) m->EnableKeyword(w);
      } else if (key == "floats" || key == "colors") {
        ReadProperties(key, value, *m, site);
      } else {
        UnknownMember(site, "a material", key,
                      "name, shader, color, dirtColor, dirtAmount, transparency, alpha, emissionColor, emission, "
                      "transparent, renderQueue, keywords, floats, colors");
      }
    }
    return m;
  }

  // Further properties by shader name: {"floats": {"_Glossiness": 0.2}}.
  void ReadProperties(const std::string& key, const nlohmann::json& value, Material& m, ReadSite& site) const {
    site.Push(key);
    if (!value.is_object()) site.Fail("an object of property names and values", value);
    for (const auto& [name, entry] : value.items()) {
      // PropertyToID would give an empty name kInvalidId, and the setter would then drop the value
      // with only log lines.
      if (name.empty()) site.Fail("a property name", value);
      if (key == "floats") {
        float f = 0.f;
        ReadMember(real_, entry, name, f, site);
        m.SetFloat(name, f);
      } else {
        Color c;
        ReadMember(color_, entry, name, c, site);
        m.SetColor(name, c);
      }
    }
    site.Pop();
  }

  const FieldCodec& string_;
  const FieldCodec& color_;
  const FieldCodec& real_;
  const FieldCodec& bool_;
  const FieldCodec& int_;
  const FieldCodec& strings_;
  mutable std::mutex inlineMutex_;
  mutable std::unordered_map<const nlohmann::json*, std::pair<nlohmann::json, std::weak_ptr<Material>>> inline_;
};

}  // namespace

// The order matters: MeshCodec's constructor asks for the codec of MeshKind, so the enum goes in
// first, and both codecs precede the components whose fields hold meshes and materials. Custom is
// left out of the names, so a file cannot ask for it by kind.
void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Enum<MeshKind>("MeshKind", {{"Box", MeshKind::Box},
                                       {"Sphere", MeshKind::Sphere},
                                       {"Cylinder", MeshKind::Cylinder},
                                       {"Cone", MeshKind::Cone},
                                       {"Capsule", MeshKind::Capsule},
                                       {"Plane", MeshKind::Plane}});
  registry.Codec<std::shared_ptr<const Mesh>>(std::make_unique<MeshCodec>(registry));
  registry.Codec<std::shared_ptr<Material>>(std::make_unique<MaterialCodec>(registry));

  registry.Add<MaterialLibrary>().Field("materials", &MaterialLibrary::materials);
  // Loading fills materials_ without SetSharedMaterials, so ownMaterial_ stays false on a new
  // renderer and its first material() call still makes a private copy.
  registry.Add<MeshRenderer>()
      .Field("mesh", &MeshRenderer::mesh)
      .Field("materials", &MeshRenderer::materials_)
      .Field("castShadows", &MeshRenderer::castShadows)
      .Field("receiveShadows", &MeshRenderer::receiveShadows);
  registry.Add<Outline>().Field("color", &Outline::color).Field("width", &Outline::width);
}

}  // namespace shelter
