/*
 * Holds the process's single Ticker in g_instance; the destructor clears it only when it points to
 * the object being destroyed, so Create can make another afterwards.
 */
#include "game/core/Ticker.h"

#include "engine/core/Scene.h"

namespace shelter::game {
namespace {
Ticker* g_instance = nullptr;
}

Ticker::~Ticker() {
  if (g_instance == this) g_instance = nullptr;
}

Ticker* Ticker::Instance() { return g_instance; }

Ticker& Ticker::Create(Scene& scene) {
  if (g_instance) return *g_instance;
  GameObject& object = scene.CreateObject("Ticker");
  object.dontDestroyOnLoad = true;
  g_instance = &object.AddComponent<Ticker>();
  return *g_instance;
}

}  // namespace shelter::game
