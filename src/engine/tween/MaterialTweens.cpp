/*
 * Builds tweens that read and write one material property by id. Both makers go through
 * OnMaterial, which wraps the accessors around a weak pointer and tags the tween with a key made
 * from the material's address. Kill rebuilds that key from the material to find the same tweens.
 */
#include "engine/tween/MaterialTweens.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

namespace shelter::tween {
namespace {
template <class T, class Get, class Set>
Tween OnMaterial(Scene& scene, const std::shared_ptr<Material>& material, std::string_view property, const T& end,
                 float duration, Get get, Set set) {
  if (!material) {
    Log::Warningf("Tween of material property '{}' without a material", property);
    // An empty handle: settings chained onto it by the caller do nothing.
    return {};
  }
  const int id = Material::PropertyToID(property);
  std::weak_ptr<Material> weak = material;
  // The lambdas dereference lock() without a check. They rely on the owner set below, which the
  // tween system tests before it captures or applies a value.
  Tween t = To<T>(
      scene, [weak, id, get] { return get(*weak.lock(), id); },
      [weak, id, set](const T& v) { set(*weak.lock(), id, v); }, end, duration);
  return t.SetTarget(TweenKeyOf(material.get()), std::weak_ptr<const void>(material));
}
}  // namespace

Tween MaterialColor(Scene& scene, const std::shared_ptr<Material>& material, std::string_view property, const Color& end,
                    float duration) {
  return OnMaterial<Color>(
      scene, material, property, end, duration, [](const Material& m, int id) { return m.GetColor(id); },
      [](Material& m, int id, const Color& c) { m.SetColor(id, c); });
}

Tween MaterialFloat(Scene& scene, const std::shared_ptr<Material>& material, std::string_view property, float end,
                    float duration) {
  return OnMaterial<float>(
      scene, material, property, end, duration, [](const Material& m, int id) { return m.GetFloat(id); },
      [](Material& m, int id, const float& v) { m.SetFloat(id, v); });
}

int Kill(Scene& scene, const Material& material, bool complete) {
  TweenSystem* system = scene.FindSystem<TweenSystem>();
  // A scene without a tween system has nothing to kill, hence 0.
  return system ? system->KillTarget(TweenKeyOf(&material), complete) : 0;
}

}  // namespace shelter::tween
