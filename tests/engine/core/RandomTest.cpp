#include "engine/core/Random.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace shelter {
namespace {

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
  Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 200; ++i) {
    const float fa = a.Range(-2.f, 3.f);
    EXPECT_EQ(fa, b.Range(-2.f, 3.f));
    EXPECT_GE(fa, -2.f);
    EXPECT_LE(fa, 3.f);
    // The int overload leaves out its upper bound, giving 3, 4 or 5, while the float check lets
    // 3.f itself through.
    const int ia = a.Range(3, 6);
    EXPECT_EQ(ia, b.Range(3, 6));
    EXPECT_GE(ia, 3);
    EXPECT_LT(ia, 6);
    differs |= c.Range(-2.f, 3.f) != fa;
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(RandomTest, SpherePoints) {
  Random r(3);
  for (int i = 0; i < 100; ++i) {
    EXPECT_LE(glm::length(r.InsideUnitSphere()), 1.f + 1e-6f);
    EXPECT_NEAR(glm::length(r.OnUnitSphere()), 1.f, 1e-5f);
  }
}

TEST(RandomTest, GuidTextHasTheCanonicalShape) {
  Random r(11);
  const std::string g = r.GuidText();
  EXPECT_TRUE(IsGuidText(g)) << g;
  EXPECT_NE(g, r.GuidText());
  // The second has 36 characters but no dashes, the third has its dashes shifted, and the last two
  // fail on uppercase and on a 'g'.
  for (const char* bad : {"", "0123456789abcdef0123456789abcdef0123", "0123456-89ab-cdef-0123-456789abcdef0",
                          "01234567-89AB-cdef-0123-456789abcdef", "01234567-89ab-cdef-0123-456789abcdeg"})
    EXPECT_FALSE(IsGuidText(bad)) << bad;
  EXPECT_TRUE(IsGuidText("01234567-89ab-cdef-0123-456789abcdef"));
}

// Version 4 with the RFC 4122 variant, and the same seed gives the same guids (replays and
// scenes written by the design tool stay reproducible).
TEST(RandomTest, GuidsAreVersionFourAndFollowTheSeed) {
  Random a(5), b(5), c(6);
  for (int i = 0; i < 64; ++i) {
    const std::string g = a.GuidText();
    ASSERT_TRUE(IsGuidText(g)) << g;
    EXPECT_EQ(g[14], '4') << g;
    EXPECT_NE(std::string("89ab").find(g[19]), std::string::npos) << g;
    EXPECT_EQ(g, b.GuidText());
    EXPECT_NE(g, c.GuidText());
  }
  // The generator moves on: what follows the guids is the same for the same seed.
  EXPECT_EQ(a.NextU32(), b.NextU32());
}

}  // namespace
}  // namespace shelter
