/*
 * Checks how a material keeps its named floats, colours and keywords, and how its version, render
 * queue and copies behave. A property name is turned into an integer id by a static call, and the
 * tests then set and read by id and by name to show that both routes meet. A refused call is
 * checked from two sides: a LogCapture made beforehand holds the error, and the version, size or
 * stored value shows that nothing changed. No test relies on the number a valid name gets, just on
 * ids being equal or different.
 */
#include "engine/core/Log.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace shelter {
namespace {

// Log lines carry the offending values; tests match the stable part.
bool Logged(const LogCapture& log, LogLevel level, std::string_view part) {
  // Level and text must match on the same line, so the right words logged at another level do not
  // count.
  for (const LogLine& line : log.Lines())
    if (line.level == level && line.text.find(part) != std::string::npos) return true;
  return false;
}

TEST(MaterialPropertyIds, SameNameSameIdAcrossCallsAndMaterials) {
  const int dirt = Material::PropertyToID("_DirtAmount");
  const int fresh = Material::PropertyToID("_SomethingOnlyThisTestUses");
  EXPECT_EQ(Material::PropertyToID("_DirtAmount"), dirt);
  // The literal above and this std::string hold the same characters at different addresses, so the
  // id has to come from the text itself.
  EXPECT_EQ(Material::PropertyToID(std::string("_SomethingOnlyThisTestUses")), fresh);
  EXPECT_NE(dirt, fresh);
  EXPECT_NE(Material::PropertyToID("_dirtamount"), dirt);  // names are case-sensitive
  EXPECT_EQ(Material::PropertyName(dirt), "_DirtAmount");
  EXPECT_EQ(Material::PropertyName(fresh), "_SomethingOnlyThisTestUses");
  EXPECT_TRUE(Material::PropertyName(1 << 30).empty());
}

TEST(MaterialPropertyIds, EmptyNameIsRefusedAndSettersIgnoreIt) {
  LogCapture log;
  EXPECT_EQ(Material::PropertyToID(""), Material::kInvalidId);
  EXPECT_TRUE(Logged(log, LogLevel::Error, "empty property name"));
  Material m;
  // Taken before the refused calls, so that a setter which bumps the version without storing
  // anything is caught too.
  const auto version = m.version();
  m.SetFloat(Material::kInvalidId, 3.f);
  m.SetColor(12345678, Color::Red());
  EXPECT_TRUE(Logged(log, LogLevel::Error, "SetFloat with unknown property id -1"));
  EXPECT_TRUE(Logged(log, LogLevel::Error, "SetColor with unknown property id 12345678"));
  EXPECT_EQ(m.version(), version);
  // Compared with a fresh material rather than with zero, as a new one need not start with an
  // empty list.
  EXPECT_EQ(m.floats().size(), Material().floats().size());
}

TEST(MaterialProperties, NewMaterialCarriesTheFrontEndDefaults) {
  const Material m("Grass");
  EXPECT_EQ(m.name(), "Grass");
  EXPECT_EQ(m.shader(), Material::kDefaultShader);
  EXPECT_EQ(m.color(), Color::White());
  EXPECT_EQ(m.GetColor(Material::kEmissionColor), Color::Black());
  EXPECT_FLOAT_EQ(m.GetFloat(Material::kDirtAmount), 0.f);
  EXPECT_FLOAT_EQ(m.GetFloat(Material::kTransparency), 0.f);
  // Alpha is the one float here whose default differs from the 0 that an unset float reads as.
  EXPECT_FLOAT_EQ(m.GetFloat(Material::kAlpha), 1.f);
  EXPECT_FALSE(m.IsKeywordEnabled(Material::kEmissionKeyword));
  EXPECT_FALSE(m.transparent());
}

TEST(MaterialProperties, FloatsAndColorsRoundTripByIdAndByName) {
  struct FloatCase {
    std::string_view name;
    float value;
  };
  const FloatCase floats[] = {{Material::kDirtAmount, 0.5f}, {Material::kTransparency, 1.f},
                              {Material::kAlpha, 0.25f}, {"_Wobble", -3.5f},
                              // More floats than the material holds inside itself.
                              {"_Glow", 4.f}, {"_Wave", 5.f}, {"_Speed", 6.f}};
  Material m;
  for (const auto& c : floats) {
    const int id = Material::PropertyToID(c.name);
    m.SetFloat(id, c.value);
    EXPECT_FLOAT_EQ(m.GetFloat(id), c.value) << c.name;
    EXPECT_FLOAT_EQ(m.GetFloat(c.name), c.value) << c.name;
    EXPECT_TRUE(m.HasFloat(id));
  }
  // Every float is still there once they have outgrown the inline ones, in a copy as well.
  const Material copy = m;
  // The count is exact, so a float that a new material starts with must be one of these seven
  // names.
  EXPECT_EQ(m.floats().size(), std::size(floats));
  for (const auto& c : floats) {
    EXPECT_FLOAT_EQ(m.GetFloat(c.name), c.value) << c.name;
    EXPECT_FLOAT_EQ(copy.GetFloat(c.name), c.value) << c.name;
  }
  m.SetFloat("_Wobble", 2.f);  // overwrites rather than adds
  EXPECT_FLOAT_EQ(m.GetFloat("_Wobble"), 2.f);
  EXPECT_EQ(std::count_if(m.floats().begin(), m.floats().end(),
                          [](const auto& p) { return p.id == Material::PropertyToID("_Wobble"); }),
            1);

  // The red of 2 is above 1 on purpose: emission must come back unclamped.
  const Color emission(2.f, 1.f, 0.f, 1.f);
  m.SetColor(Material::PropertyToID(Material::kEmissionColor), emission);
  // Without a name the colour goes to kColor, and the emission set just before must stay as it
  // was.
  m.SetColor(Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(m.GetColor(Material::kEmissionColor), emission);
  EXPECT_EQ(m.GetColor(Material::kColor), Color(0.1f, 0.2f, 0.3f, 0.4f));

  EXPECT_FALSE(m.HasFloat(Material::PropertyToID("_NeverSet")));
  EXPECT_FLOAT_EQ(m.GetFloat("_NeverSet"), 0.f);
  EXPECT_EQ(m.GetColor("_NeverSet"), Color::Clear());
}

TEST(MaterialKeywords, EnableDisableAndQuery) {
  Material m;
  const auto v0 = m.version();
  m.EnableKeyword(Material::kEmissionKeyword);
  m.EnableKeyword(Material::kEmissionKeyword);
  m.EnableKeyword("_DIRT");
  EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
  EXPECT_TRUE(m.IsKeywordEnabled("_DIRT"));
  EXPECT_FALSE(m.IsKeywordEnabled("_emission"));
  // Three calls but two entries: enabling a keyword again does not add it twice.
  EXPECT_EQ(m.keywords().size(), 2u);
  EXPECT_GT(m.version(), v0);

  m.DisableKeyword("_EMISSION");
  EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
  EXPECT_TRUE(m.IsKeywordEnabled("_DIRT"));
  const auto v1 = m.version();
  m.DisableKeyword("_NOT_THERE");
  // Disabling a keyword that is not there changes nothing, so the version stays put.
  EXPECT_EQ(m.version(), v1);

  LogCapture log;
  m.EnableKeyword("");
  EXPECT_TRUE(Logged(log, LogLevel::Error, "empty keyword"));
  // Just "_DIRT" is left: the empty keyword was refused, not stored.
  EXPECT_EQ(m.keywords().size(), 1u);
}

TEST(MaterialCopy, CopyIsIndependentOfTheOriginal) {
  Material original("Crate");
  original.SetFloat(Material::kDirtAmount, 0.2f);
  original.EnableKeyword("_EMISSION");
  Material copy = original;
  copy.SetFloat(Material::kDirtAmount, 0.9f);
  copy.DisableKeyword("_EMISSION");
  copy.SetTransparent(true);
  EXPECT_FLOAT_EQ(original.GetFloat(Material::kDirtAmount), 0.2f);
  EXPECT_TRUE(original.IsKeywordEnabled("_EMISSION"));
  EXPECT_FALSE(original.transparent());
  EXPECT_FLOAT_EQ(copy.GetFloat(Material::kDirtAmount), 0.9f);
  EXPECT_EQ(copy.name(), "Crate");
}

TEST(MaterialQueue, TransparentFlagFollowsTheQueue) {
  Material m;
  m.SetTransparent(true);
  EXPECT_EQ(m.renderQueue(), Material::kQueueTransparent);
  EXPECT_TRUE(m.transparent());
  // Setting the queue by hand is enough to end transparency; there is no separate flag to clear.
  m.SetRenderQueue(2450);
  EXPECT_FALSE(m.transparent());
  LogCapture log;
  m.SetRenderQueue(-4);
  EXPECT_TRUE(Logged(log, LogLevel::Error, "render queue -4"));
  // The refused -4 leaves the last accepted queue in place instead of a default.
  EXPECT_EQ(m.renderQueue(), 2450);
}

}  // namespace
}  // namespace shelter
