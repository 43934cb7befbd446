/*
 * Checks the two functions behind typed-out rich text: one counts the characters a reader sees,
 * the other cuts a text to a number of them while keeping its markup whole. The last test joins
 * them, since counting a cut text must give back the number it was cut to.
 */
#include "engine/tween/TextReveal.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace shelter {
namespace {

TEST(TextReveal, CountsWhatTheReaderSees) {
  struct Case {
    const char* text;
    int visible;
  };
  const Case cases[] = {
      {"", 0},
      {"Hello", 5},
      {"<b>Hi</b>", 2},
      {"<color=#ff0000>red</color> dot", 7},
      {"coins <sprite=2> x3", 10},
      {"line<br>two", 8},
      {"a < b", 5},          // a lone '<' is text
      {"1 <2> 3", 7},        // a '<' not followed by a tag name is text
      {"\xE4\xBD\xA0\xE5\xA5\xBD", 2},  // two CJK characters, three bytes each
      {"<b>unclosed", 8},
      {"x<y", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CountVisibleCharacters(c.text), c.visible);
  }
}

TEST(TextReveal, RevealsCharactersInOrderAndTagsWhole) {
  struct Case {
    const char* text;
    int count;
    const char* expected;
  };
  // A tag pair opened before the cut is still closed, so even count 0 gives "<b></b>". A sprite or
  // line break uses up one count: "a<sprite=1>b" needs 2 to show the sprite.
  const Case cases[] = {
      {"Hello", 0, ""},
      {"Hello", 3, "Hel"},
      {"Hello", 99, "Hello"},
      {"<b>Hi</b> there", 0, "<b></b>"},
      {"<b>Hi</b> there", 1, "<b>H</b>"},
      {"<b>Hi</b> there", 3, "<b>Hi</b> "},
      {"<color=#ff0000>red</color>", 2, "<color=#ff0000>re</color>"},
      {"a<sprite=1>b", 1, "a"},
      {"a<sprite=1>b", 2, "a<sprite=1>"},
      {"one<br>two", 4, "one<br>"},
      {"\xE4\xBD\xA0\xE5\xA5\xBD", 1, "\xE4\xBD\xA0"},
      {"a < b", 3, "a <"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.count));
    EXPECT_EQ(RevealVisibleCharacters(c.text, c.count), c.expected);
  }
}

TEST(TextReveal, EveryStepOfARichTextKeepsItsTagsIntact) {
  const std::string text = "Clean the <color=#ffcc00><b>trash</b></color> for <sprite=0> x<size=120%>5</size>!";
  const int total = CountVisibleCharacters(text);
  std::string shown;
  for (int n = 0; n <= total; ++n) {
    // The same string is passed in each round, so the call must replace its old content and not
    // append to it.
    RevealVisibleCharacters(text, n, shown);
    SCOPED_TRACE(shown);
    EXPECT_EQ(CountVisibleCharacters(shown), n);
    // Every '<' that starts markup is closed by its own '>' in the shown text.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '<'), std::count(shown.begin(), shown.end(), '>'));
  }
  // The last round used the full count, so nothing of the text may be missing.
  EXPECT_EQ(shown, text);
}

}  // namespace
}  // namespace shelter
