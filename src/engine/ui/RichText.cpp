/*
 * Turns tagged label text into plain text and a list of styled runs, in one pass from left to
 * right. Run cuts the text at angle brackets, Tag changes the current style or adds a sprite, and
 * Emit appends literal text in whatever style is current. A refused tag goes through Emit as well,
 * which is how it ends up shown as written. Runs hold byte offsets into the output's own copy of
 * the text, so the input need not outlive the call.
 */
#include "engine/ui/RichText.h"

#include "engine/core/Log.h"
#include "engine/ui/SpriteSheet.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace shelter::RichText {

namespace {

constexpr int kStackDepth = 8;

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter: std::tolower is undefined for negative values, which the bytes of non-ASCII
  // text can be where char is signed.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) return s.substr(1, s.size() - 2);
  return s;
}

// The whole trimmed text must be a number, hence the check of where from_chars stopped. For "12px"
// the result is false, yet out already holds 12, so callers must not use it after a failure.
bool ParseInt(std::string_view s, int& out) {
  s = Trim(s);
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && end == s.data() + s.size();
}

bool ParseFloat(std::string_view s, float& out) {
  s = Trim(s);
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && end == s.data() + s.size();
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A stack of styles that never allocates: pushes beyond its depth are counted so the
// matching pops still line up, but they reuse the deepest stored value.
template <class T>
class StyleStack {
 public:
  explicit StyleStack(T base) : base_(base) {}
  void Push(T v) {
    // With 8 slots, a ninth push only raises depth_ to 9 and Top still returns items_[7]. The
    // first pop brings depth_ back to 8, and the next one uncovers items_[6].
    if (depth_ < kStackDepth) items_[static_cast<std::size_t>(depth_)] = v;
    ++depth_;
  }
  void Pop() {
    // A closing tag without an opening one is ignored, so the base value cannot be popped.
    if (depth_ > 0) --depth_;
  }
  T Top() const { return depth_ == 0 ? base_ : items_[static_cast<std::size_t>(std::min(depth_, kStackDepth) - 1)]; }

 private:
  T base_;
  std::array<T, kStackDepth> items_{};
  int depth_ = 0;
};

// Counts the bytes that do not have the UTF-8 continuation pattern 10xxxxxx, so a two-byte letter
// adds 1 through its lead byte.
int CountCodePoints(std::string_view s) {
  int n = 0;
  for (const char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Serves one parse and keeps references to the caller's style, owner and output, so it must not
// outlive them. Colour and size need stacks because a closing tag restores an earlier value; bold
// and italic only need a nesting count.
class Parser {
 public:
  Parser(const TextStyle& base, const SpriteSheet* sheet, const LogOwner& owner, RichTextLayout& out)
      : base_(base), sheet_(sheet), owner_(owner), out_(out), colors_(base.color), sizes_(base.fontSize) {}

  void Run(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      const std::size_t open = text.find('<', i);
      if (open == std::string_view::npos) {
        Emit(text.substr(i));
        break;
      }
      // Text before the tag has to go out first, while the style it was written under is still
      // current.
      Emit(text.substr(i, open - i));
      const std::size_t close = text.find('>', open + 1);
      // With no closing bracket left there can be no further tag, so the rest is shown literally,
      // bracket included.
      if (close == std::string_view::npos) {
        Emit(text.substr(open));
        break;
      }
      // The view keeps its brackets so that a refused tag can be emitted unchanged; Tag itself
      // gets only the body.
      const std::string_view tag = text.substr(open, close - open + 1);
      if (!Tag(tag.substr(1, tag.size() - 2))) Emit(tag);
      i = close + 1;
    }
  }

 private:
  TextStyle Current() const {
    TextStyle s = base_;
    s.color = colors_.Top();
    s.fontSize = sizes_.Top();
    s.bold = bold_ > 0;
    s.italic = italic_ > 0;
    return s;
  }

  void Emit(std::string_view text) {
    if (text.empty()) return;
    const TextStyle style = Current();
    // Taken before the append, so it is the byte offset where this piece starts.
    const auto begin = static_cast<std::uint32_t>(out_.plain.size());
    out_.plain.append(text);
    out_.characterCount += CountCodePoints(text);
    if (!out_.runs.empty()) {
      TextRun& last = out_.runs.back();
      // Joins pieces that touch and share a style, so ab<b></b>cd becomes one run of 4 bytes. A
      // sprite in between prevents this, because it is then the last run.
      if (last.kind == TextRunKind::Text && last.style == style && last.begin + last.length == begin) {
        last.length += static_cast<std::uint32_t>(text.size());
        return;
      }
    }
    out_.runs.push_back({TextRunKind::Text, begin, static_cast<std::uint32_t>(text.size()), -1, style});
  }

  void EmitSprite(int index) {
    // A sprite adds no bytes to plain; its offset only marks where it stands. It counts as one
    // character even when its index is -1.
    const auto at = static_cast<std::uint32_t>(out_.plain.size());
    out_.runs.push_back({TextRunKind::Sprite, at, 0, index, Current()});
    ++out_.characterCount;
  }

  // Splits "name=value" / "name value"; returns false for a tag that is not ours.
  bool Tag(std::string_view body) {
    if (body.empty()) return false;
    if (body.front() == '/') return Close(Trim(body.substr(1)));
    std::string_view name = body;
    std::string_view value;
    const std::size_t cut = body.find_first_of("= ");
    if (cut != std::string_view::npos) {
      name = body.substr(0, cut);
      // The separator stays in the value, which lets Sprite tell "=3" from " index=3".
      value = body.substr(cut);
    }
    if (EqualsNoCase(name, "sprite")) return Sprite(value);
    if (EqualsNoCase(name, "color") || EqualsNoCase(name, "colour")) return ColorTag(value);
    if (EqualsNoCase(name, "size")) return Size(value);
    if (value.empty() && EqualsNoCase(name, "b")) return ++bold_, true;
    if (value.empty() && EqualsNoCase(name, "i")) return ++italic_, true;
    if (value.empty() && (EqualsNoCase(name, "br") || EqualsNoCase(name, "br/"))) return Emit("\n"), true;
    return false;
  }

  bool Close(std::string_view name) {
    if (EqualsNoCase(name, "color") || EqualsNoCase(name, "colour")) return colors_.Pop(), true;
    if (EqualsNoCase(name, "size")) return sizes_.Pop(), true;
    // Stopping at zero keeps a stray closing tag from cancelling a later opening one.
    if (EqualsNoCase(name, "b")) return bold_ = std::max(0, bold_ - 1), true;
    if (EqualsNoCase(name, "i")) return italic_ = std::max(0, italic_ - 1), true;
    return false;
  }

  // The equals sign is optional here, so "=red" and " red" both yield "red".
  static std::string_view AfterEquals(std::string_view value) {
    value = Trim(value);
    if (!value.empty() && value.front() == '=') value.remove_prefix(1);
    return Trim(value);
  }

  // Takes a bare index after an equals sign, or else an index or name key with its argument. False
  // means the tag is unreadable and will be shown as written; a readable tag for an unknown sprite
  // still adds a run, with index -1, and returns true.
  bool Sprite(std::string_view value) {
    value = Trim(value);
    int index = -1;
    if (!value.empty() && value.front() == '=') {
      if (!ParseInt(AfterEquals(value), index)) return BadSprite(value);
      return AddSprite(index);
    }
    const std::size_t eq = value.find('=');
    if (eq == std::string_view::npos) return BadSprite(value);
    const std::string_view key = Trim(value.substr(0, eq));
    const std::string_view arg = Unquote(value.substr(eq + 1));
    if (EqualsNoCase(key, "index")) {
      if (!ParseInt(arg, index)) return BadSprite(value);
      return AddSprite(index);
    }
    if (!EqualsNoCase(key, "name")) return BadSprite(value);
    // Without a sheet no name can be resolved, whereas AddSprite then accepts any index from zero
    // up.
    index = sheet_ ? sheet_->Find(arg) : -1;
    if (index < 0) Log::Warningf("Label '{}': unknown sprite '{}'", owner_.Name(), arg);
    EmitSprite(index);
    return true;
  }

  bool AddSprite(int index) {
    if (index < 0 || (sheet_ && !sheet_->IsValid(index))) {
      Log::Warningf("Label '{}': unknown sprite index {} (the sheet has {})", owner_.Name(), index,
                    sheet_ ? sheet_->count() : 0);
      index = -1;
    }
    EmitSprite(index);
    return true;
  }

  bool BadSprite(std::string_view value) {
    Log::Warningf("Label '{}': cannot read the sprite tag '<sprite{}>'", owner_.Name(), value);
    return false;
  }

  bool ColorTag(std::string_view value) {
    Color c;
    if (!ParseColor(Unquote(AfterEquals(value)), c)) return false;
    // The tag's alpha is multiplied by the label's own, not by that of an enclosing colour tag:
    // 0.5 in a label at 0.5 gives 0.25 at any nesting level.
    colors_.Push(c.WithAlpha(c.a * base_.color.a));
    return true;
  }

  bool Size(std::string_view value) {
    std::string_view v = Unquote(AfterEquals(value));
    const bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    float size = 0.f;
    if (!ParseFloat(v, size) || size < 0.f) return false;
    // A percentage refers to the size in force, not to the base: at 36, 50% pushes 18, and another
    // 50% inside it pushes 9.
    sizes_.Push(percent ? sizes_.Top() * size / 100.f : size);
    return true;
  }

  const TextStyle& base_;
  const SpriteSheet* sheet_;
  const LogOwner& owner_;
  RichTextLayout& out_;
  StyleStack<Color> colors_;
  StyleStack<float> sizes_;
  int bold_ = 0;
  int italic_ = 0;
};

}  // namespace

// Writes out only on success, so a caller's colour survives text that cannot be read.
bool ParseColor(std::string_view v, Color& out) {
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr std::array<Named, 9> kNames{{{"black", {0, 0, 0, 1}},
                                                {"white", {1, 1, 1, 1}},
                                                {"red", {1, 0, 0, 1}},
                                                {"green", {0, 1, 0, 1}},
                                                {"blue", {0, 0, 1, 1}},
                                                {"yellow", {1, 0.92f, 0.016f, 1}},
                                                {"orange", {1, 0.5f, 0, 1}},
                                                {"purple", {0.63f, 0.13f, 0.94f, 1}},
                                                {"grey", {0.5f, 0.5f, 0.5f, 1}}}};
  for (const Named& n : kNames)
    if (EqualsNoCase(v, n.name)) return out = n.color, true;
  if (v.empty() || v.front() != '#') return false;
  v.remove_prefix(1);
  // Alpha starts at 1, which makes the forms with three and six digits opaque.
  std::array<float, 4> c{0, 0, 0, 1};
  const std::size_t digits = v.size() == 3 ? 1 : 2;
  if (v.size() != 3 && v.size() != 6 && v.size() != 8) return false;
  for (std::size_t k = 0; k * digits < v.size(); ++k) {
    int value = 0;
    for (std::size_t d = 0; d < digits; ++d) {
      const int h = HexDigit(v[k * digits + d]);
      if (h < 0) return false;
      value = value * 16 + h;
    }
    // Multiplying by 17 repeats a single hex digit: 8 becomes 0x88, or 136, and f becomes 255, so
    // #f80 equals #ff8800.
    c[k] = digits == 1 ? static_cast<float>(value * 17) / 255.f : static_cast<float>(value) / 255.f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

void Parse(std::string_view text, const TextStyle& base, const SpriteSheet* sheet, const LogOwner& owner,
           RichTextLayout& out) {
  // The text must not be a view of out.plain, which is emptied here before parsing begins.
  out.Clear();
  Parser(base, sheet, owner, out).Run(text);
}

}  // namespace shelter::RichText
