#include "engine/scene/JsonPrefab.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneLoadError.h"

namespace shelter {

GameObject& JsonPrefab::Build(Scene& scene, GameObject* parent) const {
  SceneBuilder builder(file_, scene, false);
  try {
    GameObject& root = builder.BuildTemplate(*this, parent);
    builder.ResolveReferences();
    return root;
  } catch (const SceneLoadError& e) {
    Log::Error(e.what());
  }
  // Callers always get an object; a broken copy is an empty, inactive one.
  builder.Rollback();
  GameObject& empty = scene.CreateObject(name_, parent);
  empty.SetActive(false);
  return empty;
}

}  // namespace shelter
