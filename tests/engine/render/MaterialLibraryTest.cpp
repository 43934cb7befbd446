// Named materials are found through the scene's index of libraries: the answer must be
// the one a search of the hierarchy would give, however the libraries change.
#include "engine/core/Scene.h"
#include "engine/render/MaterialLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace shelter {
namespace {

class MaterialLibraryTest : public ::testing::Test {
 protected:
  MaterialLibrary& Library(const char* object, std::initializer_list<const char*> names, GameObject* parent = nullptr) {
    auto& library = scene.CreateObject(object, parent).AddComponent<MaterialLibrary>();
    for (const char* name : names) library.materials.push_back(std::make_shared<Material>(name));
    return library;
  }

  Application app;
  Scene scene{app};
};

TEST_F(MaterialLibraryTest, FirstLibraryInHierarchyOrderWins) {
  GameObject& later = scene.CreateObject("Later");
  MaterialLibrary& first = Library("First", {"Stone", "Wood"});
  MaterialLibrary& deep = Library("Deep", {"Wood"}, &later);
  // Made after "First", but "Later" is the first top-level object: its child's library
  // comes first in a search.
  EXPECT_EQ(MaterialLibrary::FindIn(scene, "Wood"), deep.materials[0]);
  EXPECT_EQ(MaterialLibrary::FindIn(scene, "Stone"), first.materials[0]);

  // A library made later but placed first in the hierarchy now answers for "Wood".
  MaterialLibrary& front = Library("Front", {"Wood"});
  front.gameObject().transform().SetSiblingIndex(0);
  EXPECT_EQ(MaterialLibrary::FindIn(scene, "Wood"), front.materials[0]);

  // Destroyed, it no longer answers; the next one does.
  scene.DestroyImmediate(front.gameObject());
  EXPECT_EQ(MaterialLibrary::FindIn(scene, "Wood"), deep.materials[0]);
  EXPECT_EQ(MaterialLibrary::FindIn(scene, "Glass"), nullptr);
}

TEST_F(MaterialLibraryTest, EditedLibrariesAreNeverAnsweredFromAStaleMap) {
  MaterialLibrary& library = Library("Assets", {"Wood", "Stone"});
  ASSERT_EQ(MaterialLibrary::FindIn(scene, "Wood"), library.materials[0]);

  // Filled after the first lookup.
  library.materials.push_back(std::make_shared<Material>("Glass"));
  EXPECT_EQ(MaterialLibrary::FindIn(scene, "Glass"), library.materials[2]);

  // Replaced under its name, and removed.
  library.materials[0] = std::make_shared<Material>("Bark");
  EXPECT_EQ(MaterialLibrary::FindIn(scene, "Wood"), nullptr);
  EXPECT_EQ(MaterialLibrary::FindIn(scene, "Bark"), library.materials[0]);
  library.materials.erase(library.materials.begin() + 1);
  EXPECT_EQ(MaterialLibrary::FindIn(scene, "Stone"), nullptr);
  EXPECT_EQ(MaterialLibrary::FindIn(scene, "Glass"), library.materials[1]);
}

TEST_F(MaterialLibraryTest, ScenesDoNotSeeEachOthersLibraries) {
  Scene other(app);
  other.CreateObject("Assets").AddComponent<MaterialLibrary>().materials.push_back(std::make_shared<Material>("Wood"));
  EXPECT_EQ(MaterialLibrary::FindIn(scene, "Wood"), nullptr);
  MaterialLibrary& own = Library("Assets", {"Wood"});
  EXPECT_EQ(MaterialLibrary::FindIn(scene, "Wood"), own.materials[0]);
  EXPECT_NE(MaterialLibrary::FindIn(other, "Wood"), own.materials[0]);
}

}  // namespace
}  // namespace shelter
