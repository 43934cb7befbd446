/*
 * Tests how TextResources turns a bare name into a text, from files in a folder or from texts
 * added in memory, and how ScopedTextResources swaps the process-wide Current() for the length of
 * a block.
 */
#include "engine/platform/TextResources.h"

#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

namespace shelter {
namespace {

TEST(TextResourcesTest, FindsAFileByItsNameWithoutExtensionAndAddedTextsComeFirst) {
  testing::TempFolder folder;
  folder.Write("balance.csv", "A,B\n1,2\n");
  // Shares its start with "balance", so a lookup by prefix could pick the wrong file.
  folder.Write("balance_old.csv", "old\n");
  folder.Write("notes.txt", "hello");
  TextResources resources(folder.path());

  EXPECT_EQ(resources.Load("balance"), "A,B\n1,2\n");
  EXPECT_EQ(resources.Load("notes"), "hello");
  EXPECT_EQ(resources.Load("balance.csv"), std::nullopt);
  EXPECT_EQ(resources.Load("missing"), std::nullopt);
  EXPECT_EQ(resources.Load(""), std::nullopt);

  // The file still exists; the added text hides it.
  resources.Add("balance", "X\n");
  EXPECT_EQ(resources.Load("balance"), "X\n");
}

TEST(TextResourcesTest, AMissingFolderHasNothingAndTheScopedInstallPutsThePreviousBack) {
  TextResources none("/nonexistent/shelter/resources");
  EXPECT_EQ(none.Load("balance"), std::nullopt);

  TextResources& before = TextResources::Current();
  // Made without a folder, so it can answer just from what is added.
  TextResources mine;
  mine.Add("balance", "A\n");
  {
    const ScopedTextResources installed(mine);
    EXPECT_EQ(&TextResources::Current(), &mine);
    EXPECT_EQ(TextResources::Current().Load("balance"), "A\n");
  }
  // Addresses are compared, so the same object must be back, not an equal one.
  EXPECT_EQ(&TextResources::Current(), &before);
}

}  // namespace
}  // namespace shelter
