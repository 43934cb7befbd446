/*
 * Covers the path from a format string to a measured label: composite formatting fills in the
 * arguments, rich text parsing splits the result into styled text and sprite runs, and the label
 * lays those runs out, counts them and measures them. The parser and formatter are tested directly
 * first, then through a label on the fixture's canvas. Bad input is never fatal: it is shown as
 * written or as sprite -1, with a warning that names the label. Log captures are opened just
 * before the calls whose warnings they check.
 */
#include "UiFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/CompositeFormat.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteSheet.h"

namespace shelter::test {
namespace {

// One run written compactly: "T:text" for text, "S:3" for a sprite.
std::vector<std::string> Describe(const RichTextLayout& layout) {
  // An unresolved sprite shows up as "S:-1", so the tables can tell a bad sprite run from a tag
  // left as text.
  std::vector<std::string> out;
  for (const TextRun& r : layout.runs)
    out.push_back(r.kind == TextRunKind::Sprite ? "S:" + std::to_string(r.sprite) : "T:" + std::string(layout.TextOf(r)));
  return out;
}

TEST(RichText, ParsesTagsIntoRuns) {
  struct Case {
    std::string text;
    std::vector<std::string> runs;
    std::string plain;
    int characters;
  };
  // A sprite counts as one character but adds nothing to the plain text, so "+5 <sprite=0>" gives
  // 3 + 1 = 4. Characters are code points rather than bytes: "级别 1" counts 4. Unknown tags and
  // stray angle brackets stay as text and are counted in full, which makes "<unknown>tag" 9 + 3 =
  // 12.
  const std::vector<Case> cases = {
      {"plain", {"T:plain"}, "plain", 5},
      {"<sprite=2>", {"S:2"}, "", 1},
      {"+5 <sprite=0>", {"T:+5 ", "S:0"}, "+5 ", 4},
      {"a<sprite index=3>b", {"T:a", "S:3", "T:b"}, "ab", 3},
      {"<SPRITE=1>", {"S:1"}, "", 1},
      {"x <color=#FF0000>red</color> y", {"T:x ", "T:red", "T: y"}, "x red y", 7},
      {"<size=20>s</size>", {"T:s"}, "s", 1},
      {"<b>bold</b>", {"T:bold"}, "bold", 4},
      {"line<br>next", {"T:line\nnext"}, "line\nnext", 9},
      {"<unknown>tag", {"T:<unknown>tag"}, "<unknown>tag", 12},
      {"1 < 2", {"T:1 < 2"}, "1 < 2", 5},
      {"a > b <c", {"T:a > b <c"}, "a > b <c", 8},
      {"级别 1", {"T:级别 1"}, "级别 1", 4},
      {"", {}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RichTextLayout layout;
    // With no sheet to check against, sprite indices are kept as given.
    RichText::Parse(c.text, TextStyle{}, nullptr, "test", layout);
    EXPECT_EQ(Describe(layout), c.runs);
    EXPECT_EQ(layout.plain, c.plain);
    EXPECT_EQ(layout.characterCount, c.characters);
  }
}

TEST(RichText, StyleTagsNestAndRestore) {
  RichTextLayout layout;
  const TextStyle base{Color(1, 1, 1, 0.5f), 30.f, false, false};
  RichText::Parse("a<color=#00FF00><size=50%>b<color=red>c</color>d</size></color><i>e", base, nullptr, "t", layout);
  // A fatal check, because the lines below index runs up to 4.
  ASSERT_EQ(layout.runs.size(), 5u);
  const auto& r = layout.runs;
  EXPECT_EQ(r[0].style, base);
  EXPECT_EQ(r[1].style.color, Color(0, 1, 0, 0.5f));  // the label's alpha is kept
  // A percentage is taken of the base size: 50% of 30 is 15.
  EXPECT_FLOAT_EQ(r[1].style.fontSize, 15.f);
  EXPECT_EQ(r[2].style.color, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(r[3].style.color, Color(0, 1, 0, 0.5f));  // back to the outer colour
  EXPECT_FLOAT_EQ(r[3].style.fontSize, 15.f);
  // Both closing tags have been read by now, so colour and size are back at the base. The italic
  // tag is never closed and still applies to the last run.
  EXPECT_EQ(r[4].style.color, base.color);
  EXPECT_FLOAT_EQ(r[4].style.fontSize, 30.f);
  EXPECT_TRUE(r[4].style.italic);
}

TEST(RichText, ReadsColours) {
  struct Case {
    std::string text;
    bool ok;
    Color color;
  };
  // Three digits are shorthand for six, and eight carry alpha: hex 80 is 128, so alpha is 128 /
  // 255. Without alpha digits the colour is opaque. Five digits, a non-hex digit, an unknown name
  // and empty text are all refused.
  const std::vector<Case> cases = {
      {"#FFFFFF", true, {1, 1, 1, 1}},   {"#000000", true, {0, 0, 0, 1}}, {"#F00", true, {1, 0, 0, 1}},
      {"#00FF0080", true, {0, 1, 0, 128.f / 255.f}}, {"white", true, {1, 1, 1, 1}}, {"#GG0000", false, {}},
      {"#12345", false, {}},             {"", false, {}},                  {"nocolour", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Color out;
    EXPECT_EQ(RichText::ParseColor(c.text, out), c.ok);
    if (c.ok) {
      EXPECT_EQ(out, c.color);
    }
  }
}

TEST(RichText, BadSpritesAreLoggedNeverFatal) {
  SpriteSheet sheet;
  sheet.Set({"coin", "star", "wood"});
  struct Case {
    std::string text;
    std::vector<std::string> runs;
    std::string logLine;
  };
  // Two kinds of failure differ here. A readable tag that names a sprite the sheet lacks keeps its
  // run, with sprite -1, so it still takes a place in the layout. A tag whose value cannot be read
  // stays in the text as written.
  const std::vector<Case> cases = {
      {"<sprite=2>", {"S:2"}, ""},
      {"<sprite name=\"star\">", {"S:1"}, ""},
      {"<sprite=7>", {"S:-1"}, "Label 'HUD/Coins': unknown sprite index 7 (the sheet has 3)"},
      {"<sprite=-1>", {"S:-1"}, "Label 'HUD/Coins': unknown sprite index -1 (the sheet has 3)"},
      {"<sprite name=gem>", {"S:-1"}, "Label 'HUD/Coins': unknown sprite 'gem'"},
      {"<sprite=two>", {"T:<sprite=two>"}, "Label 'HUD/Coins': cannot read the sprite tag '<sprite=two>'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    RichTextLayout layout;
    RichText::Parse(c.text, TextStyle{}, &sheet, "HUD/Coins", layout);
    EXPECT_EQ(Describe(layout), c.runs);
    // An empty logLine means that nothing at all may be logged.
    if (c.logLine.empty())
      EXPECT_TRUE(log.Lines().empty());
    else
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logLine)) << (log.Lines().empty() ? "" : log.Lines()[0].text);
  }
}

TEST(CompositeFormat, FillsPositionalFields) {
  struct Case {
    std::string format;
    std::string expected;
  };
  // The arguments are the same for every row: "+" is field 0, 5 is field 1 and 0 is field 2.
  // Doubled braces stand for literal ones, so "{{0}}" comes out as "{0}" without using an
  // argument.
  const std::vector<Case> cases = {
      {"{0}", "+"},
      {"{0}{1} <sprite={2}>", "+5 <sprite=0>"},
      {"{1} then {0}", "5 then +"},
      {"no fields", "no fields"},
      {"{{0}}", "{0}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(CompositeFormat::Format(c.format, "+", 5, 0), c.expected);
  }
}

TEST(CompositeFormat, BadFormatIsLoggedAndKeptAsWritten) {
  // In turn: an index past the two arguments, a field that is never closed, a field with no index,
  // and a format specifier that is not accepted.
  for (const std::string format : {"{3}", "{0", "price {}}", "{0:q}"}) {
    SCOPED_TRACE(format);
    LogCapture log;
    // Starts non-empty to show that a failed format replaces the old contents instead of leaving
    // them or appending to them.
    std::string out = "old";
    EXPECT_FALSE(CompositeFormat::FormatTo(format, CompositeFormat::MakeArgs(1, 2), out, "Label 'Shop/Price'"));
    EXPECT_EQ(out, format);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find("Label 'Shop/Price': bad composite format '" + format + "': "), std::string::npos)
        << log.Lines()[0].text;
  }
}

class LabelTest : public UiTest {
 protected:
  Label& MakeLabel() { return Element("Price", {}).gameObject().AddComponent<Label>(); }
};

TEST_F(LabelTest, FormatsIntoItsText) {
  Label& label = MakeLabel();
  EXPECT_TRUE(label.SetFormat("{0} <sprite={1}>", 120, 2));
  EXPECT_EQ(label.text, "120 <sprite=2>");
  EXPECT_EQ(Describe(label.Layout()), (std::vector<std::string>{"T:120 ", "S:2"}));
  // "120 " is four characters and the sprite is the fifth.
  EXPECT_EQ(label.characterCount(), 5);

  LogCapture log;
  // Two fields but one argument: the call reports failure, yet the text still changes to the raw
  // format.
  EXPECT_FALSE(label.SetFormat("{0} of {1}", 3));
  EXPECT_EQ(label.text, "{0} of {1}");
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "Label 'Canvas/Price': bad composite format '{0} of {1}': argument not found; shown as written"));
}

TEST_F(LabelTest, ReparsesWhenTextOrStyleChanges) {
  Label& label = MakeLabel();
  label.SetText("<sprite=1>");
  EXPECT_EQ(Describe(label.Layout()), (std::vector<std::string>{"S:1"}));
  // No setter runs here, so Layout() itself has to notice that the fields differ from those it
  // last parsed.
  label.text = "plain";  // written directly, as a scene file or tween would
  EXPECT_EQ(Describe(label.Layout()), (std::vector<std::string>{"T:plain"}));
  label.color = Color::Red();
  label.fontSize = 10.f;
  EXPECT_EQ(label.Layout().runs[0].style.color, Color::Red());
  EXPECT_FLOAT_EQ(label.Layout().runs[0].style.fontSize, 10.f);
  // With rich text off the tags are ordinary characters, and all 8 are counted.
  label.richText = false;
  label.text = "<b>x</b>";
  EXPECT_EQ(Describe(label.Layout()), (std::vector<std::string>{"T:<b>x</b>"}));
  EXPECT_EQ(label.characterCount(), 8);
}

TEST_F(LabelTest, UnknownSpriteIsLoggedOncePerChange) {
  scene->System<CanvasSystem>().sprites().Set({"coin", "star"});
  Label& label = MakeLabel();
  LogCapture log;
  label.SetText("<sprite=5>");
  label.Layout();
  label.Layout();  // drawing every frame does not repeat the line
  EXPECT_EQ(log.Count("Label 'Canvas/Price': unknown sprite index 5 (the sheet has 2)"), 1);
  // The run survives with sprite -1 even though its index was rejected.
  EXPECT_EQ(label.Layout().runs[0].sprite, -1);
}

TEST_F(LabelTest, VisibleCharactersForTyping) {
  Label& label = MakeLabel();
  label.SetText("<b>Hi</b> <sprite=0>!");
  // H, i, the space, the sprite and the exclamation mark; the bold tags count for nothing.
  EXPECT_EQ(label.characterCount(), 5);
  struct Case {
    int max;
    int visible;
  };
  // -1 means no limit, and a limit above the character count is cut down to it, so 99 gives 5.
  for (const Case c : {Case{-1, 5}, Case{0, 0}, Case{3, 3}, Case{99, 5}}) {
    label.maxVisibleCharacters = c.max;
    EXPECT_EQ(label.VisibleCharacters(), c.visible) << c.max;
  }
}

TEST_F(LabelTest, PreferredSizeUsesTheInstalledMeasure) {
  Label& label = MakeLabel();
  label.fontSize = 20.f;
  label.SetText("abcd<sprite=0>");
  // The measure in place when the test starts gives each letter half the font size and each sprite
  // the full size: 4 * 10 + 20 = 60 wide and 20 high.
  EXPECT_EQ(label.PreferredSize(), glm::vec2(4 * 10 + 20, 20));
  Label::SetMeasure([](const RichTextLayout& l) { return glm::vec2(static_cast<float>(l.characterCount) * 7.f, 9.f); });
  label.SetText("abc");
  EXPECT_EQ(label.PreferredSize(), glm::vec2(21, 9));
  // The measure is shared by all labels, so it is cleared here to keep this lambda out of later
  // tests.
  Label::SetMeasure(nullptr);
}

}  // namespace
}  // namespace shelter::test
