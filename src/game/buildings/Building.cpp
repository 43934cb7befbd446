/*
 * Keeps isBuilt in step with the scene: the flag comes from the save record, Build or Disassemble,
 * and decides whether the building's own object or DestroyedVersion is active.
 */
#include "game/buildings/Building.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/persistence/ISaveHandler.h"

namespace shelter::game {

void Building::Start() {
  // The saved state was read before the first frame; show exactly what it says.
  gameObject().SetActive(isBuilt);
  if (DestroyedVersion) DestroyedVersion->SetActive(!isBuilt);
}

void Building::Build() {
  const bool wasBuilt = isBuilt;
  isBuilt = true;
  gameObject().SetActive(true);
  if (DestroyedVersion) DestroyedVersion->SetActive(false);
  // Comes last, so listeners find the flag and both objects already switched; a repeated Build
  // stays silent.
  if (!wasBuilt) Built.Invoke();
}

void Building::Disassemble() {
  isBuilt = false;
  gameObject().SetActive(false);
  if (DestroyedVersion) DestroyedVersion->SetActive(true);
}

void Building::WriteSave(ISaveHandler& handler) { handler.AddData(guid, BuildingState{isBuilt}); }

void Building::ReadSave(ISaveHandler& handler) {
  handler.TryGetData<BuildingState>(guid, [this](const BuildingState& state) { isBuilt = state.IsBuilt; });
}

void Building::GenerateGuid() { guid = Random::Global().GuidText(); }

}  // namespace shelter::game
