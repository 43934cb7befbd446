/*
 * Turns the save store into JSON text and back. Writing walks handler guids, then record keys,
 * then records, and streams each piece through JsonWriter into the caller's string without
 * building a JSON tree. Reading parses the whole text into a tree first, then descends the same
 * levels and checks types and tags on the way. A fault throws SaveFileError with the path to the
 * value. Values without a tag are carried whole as UntypedSaveValue and written back by
 * JsonWriter::Raw. Nothing is kept between calls, so the writing half can run on SaveHolder's
 * writer thread against its snapshot.
 */
#include "game/persistence/SaveSerializer.h"

#include "game/persistence/OrderedJsonParser.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace shelter::game {
namespace {

using Json = nlohmann::ordered_json;

// The reading code looks tags up by this name, while JsonWriter::BeginObject spells it out inside
// its literal; the two must stay the same.
constexpr std::string_view kTypeKey = "$type";
// Values that are no record are kept whole; this bounds how deep such a value may nest,
// since writing it back recurses.
constexpr int kMaxUntypedDepth = 64;
// Normalising converges within a step or two; the bound only guards against a float
// sequence that never repeats.
constexpr int kMaxVectorChain = 16;

// Merges the lambdas' call operators into one visitor for std::visit. A SaveRecord alternative
// without a matching lambda fails to compile, so a new record type can't be forgotten in
// WriteRecord.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// ---- writing --------------------------------------------------------------------------

// Produces the same layout as nlohmann's dump(2): members one per line, two spaces per
// level, empty objects and arrays as {} and [].
class JsonWriter {
 public:
  // Keeps a reference and only appends: the string must outlive the writer, and text already in it
  // stays in front.
  explicit JsonWriter(std::string& out) : out_(out) {}

  void BeginObject() { Open('{'); }
  // Tags and member names are our own constants, plain ASCII that needs no escaping.
  void BeginObject(std::string_view tag) {
    Open('{');
    // Goes through NextLine so the object counts as non-empty and the first real member gets its
    // comma.
    NextLine();
    out_ += "\"$type\": \"";
    out_ += tag;
    out_ += '"';
  }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }

  // For keys known only at run time, such as guids and record keys, hence the escaping that Field
  // does without.
  void Key(std::string_view key) {
    NextLine();
    String(key);
    out_ += ": ";
  }
  void Field(std::string_view name) {
    NextLine();
    out_ += '"';
    out_ += name;
    out_ += "\": ";
  }
  // Writes only the separator and the indentation; the caller must write exactly one value next.
  void Element() { NextLine(); }

  void Null() { out_ += "null"; }
  void Bool(bool value) { out_ += value ? "true" : "false"; }
  void Int(std::int64_t value) { Number(value); }
  void UInt(std::uint64_t value) { Number(value); }

  // Shortest text that reads back to the same float; whole values keep a ".0". Non-finite
  // values become the strings the reader accepts back, since JSON has no numbers for them.
  void Float(float value) {
    if (std::isnan(value)) return String("NaN");
    if (std::isinf(value)) return String(value > 0 ? "Infinity" : "-Infinity");
    // Formatted as a float, not widened: 0.1f gives 0.1, where the same value as a double would
    // give 0.10000000149011612.
    WriteShortest(value);
  }
  void Double(double value) {
    if (!std::isfinite(value)) return Null();
    WriteShortest(value);
  }

  // Alternates between runs copied in one append and single escapes. For a"b it copies a, escapes
  // the quote, then copies b. A run may be empty, but EscapeAt moves on by at least one byte, so
  // the loop ends.
  void String(std::string_view text) {
    out_ += '"';
    std::size_t i = 0;
    while (i < text.size()) {
      const std::size_t plain = PlainRun(text, i);
      out_.append(text.data() + i, plain);
      i += plain;
      if (i < text.size()) i = EscapeAt(text, i);
    }
    out_ += '"';
  }

  // Recurses once per nesting level. Values from a file were held to kMaxUntypedDepth by
  // ReadRecord before they got here.
  void Raw(const Json& value) {
    switch (value.type()) {
      case Json::value_t::object:
        BeginObject();
        for (const auto& [key, member] : value.items()) {
          Key(key);
          Raw(member);
        }
        return EndObject();
      case Json::value_t::array:
        BeginArray();
        for (const auto& element : value) {
          Element();
          Raw(element);
        }
        return EndArray();
      case Json::value_t::string: return String(value.get_ref<const std::string&>());
      case Json::value_t::boolean: return Bool(value.get<bool>());
      case Json::value_t::number_integer: return Int(value.get<std::int64_t>());
      case Json::value_t::number_unsigned: return UInt(value.get<std::uint64_t>());
      case Json::value_t::number_float: return Double(value.get<double>());
      // Null lands here, along with the library's kinds that have no JSON text, such as binary.
      default: return Null();
    }
  }

 private:
  void Open(char bracket) {
    out_ += bracket;
    empty_.push_back(1);
  }
  // The flag is popped before indenting, so the closing bracket lines up with the line that opened
  // it. An empty container skips the line break and comes out as {} or [].
  void Close(char bracket) {
    const bool wasEmpty = empty_.back();
    empty_.pop_back();
    if (!wasEmpty) Indent();
    out_ += bracket;
  }
  // Starts a member or element: a comma unless it is the container's first, then a new line. Needs
  // an open container, since it looks at the innermost flag.
  void NextLine() {
    if (!empty_.back()) out_ += ',';
    empty_.back() = 0;
    Indent();
  }
  void Indent() {
    static constexpr std::string_view kSpaces = "\n                                                                ";
    // The width counts the newline too: two open containers give 5 characters, the newline and
    // four spaces. Levels deeper than the constant holds are filled up by the loop below.
    std::size_t width = 2 * empty_.size() + 1;
    out_.append(kSpaces.data(), std::min(width, kSpaces.size()));
    for (width -= std::min(width, kSpaces.size()); width > 0; --width) out_ += ' ';
  }

  template <class N>
  void Number(N value) {
    // A 64-bit integer takes at most 20 characters, sign included, so the conversion can't run out
    // of room and its error code isn't looked at.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
  }
  template <class F>
  void WriteShortest(F value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out_ += text;
    // Keeps whole values floating-point when read back: 3 becomes 3.0, while 1e+20 already shows
    // it by its exponent. Callers must keep NaN and infinity out, as their text would get the
    // suffix as well.
    if (text.find_first_of(".e") == std::string_view::npos) out_ += ".0";
  }

  // Printable ASCII other than the quote and the backslash goes out as it is, in one append.
  static std::size_t PlainRun(std::string_view text, std::size_t from) {
    // Built at compile time. Bytes from 0x80 up stay false, which sends them to EscapeAt for the
    // UTF-8 check.
    static constexpr auto kPlain = [] {
      std::array<bool, 256> plain{};
      for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
      return plain;
    }();
    // The index below goes through unsigned char because a plain char may be negative for bytes
    // from 0x80 up, which would miss the table.
    std::size_t i = from;
    while (i < text.size() && kPlain[static_cast<unsigned char>(text[i])]) ++i;
    return i - from;
  }

  // Escapes like nlohmann's dump; a byte that does not start valid UTF-8 becomes U+FFFD,
  // so a bad key from code can never make the file unreadable.
  std::size_t EscapeAt(std::string_view text, std::size_t i) {
    // Handles the one character at i, which must be inside the text, and returns the index after
    // what it consumed.
    const auto c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '"': out_ += "\\\""; return i + 1;
      case '\\': out_ += "\\\\"; return i + 1;
      case '\b': out_ += "\\b"; return i + 1;
      case '\f': out_ += "\\f"; return i + 1;
      case '\n': out_ += "\\n"; return i + 1;
      case '\r': out_ += "\\r"; return i + 1;
      case '\t': out_ += "\\t"; return i + 1;
      default: break;
    }
    if (c < 0x20) {
      out_ += fmt::format("\\u{:04x}", c);
      return i + 1;
    }
    if (c < 0x80) {
      out_ += static_cast<char>(c);
      return i + 1;
    }
    const std::size_t length = Utf8SequenceLength(text, i);
    if (length == 0) {
      out_ += "\xEF\xBF\xBD";
      return i + 1;
    }
    out_.append(text.substr(i, length));
    return i + length;
  }

  // Returns 2 to 4 for a well-formed multi-byte sequence at i, otherwise 0. ASCII gives 0 too, so
  // callers must deal with it first.
  static std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const auto c = at(i);
    std::size_t length = 0;
    // Bounds of the second byte, narrowed for four lead bytes: E0 and F0 would otherwise allow
    // overlong forms, ED the surrogates, and F4 code points above U+10FFFF. Later bytes use the
    // full 80 to BF range.
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return 0;
    }
    // Must come before the second byte is read, since the text may end in the middle of a
    // sequence.
    if (i + length > text.size()) return 0;
    if (at(i + 1) < low || at(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
      if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return length;
  }

  std::string& out_;
  // One flag per open object or array: nothing written in it yet.
  std::vector<std::uint8_t> empty_;
};

// Squares can overflow float: a component of 1e20 gives infinity here, which Float writes as a
// string.
float SqrMagnitude(glm::vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
float Magnitude(glm::vec3 v) { return std::sqrt(SqrMagnitude(v)); }
// The engine's rule: vectors too short to have a direction normalise to zero.
glm::vec3 Normalized(glm::vec3 v) {
  const float magnitude = Magnitude(v);
  // A NaN magnitude fails this comparison too, so such a vector normalises to zero.
  return magnitude > 1e-5f ? v / magnitude : glm::vec3(0.f);
}

// Exact on purpose of ending the chain at a repeated value: -0 equals 0, and NaN equals nothing,
// itself included.
bool SameVector(glm::vec3 a, glm::vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

using VectorPath = std::array<glm::vec3, kMaxVectorChain>;

// "normalized" is left out when it equals a vector already open on the path from the
// root, which ends the chain (and gives the zero vector none at all).
void WriteVector(JsonWriter& w, glm::vec3 v, VectorPath& path, std::size_t depth) {
  // Stored before the comparison below, so a vector that is its own normalised form ends the chain
  // at once. For (0, 0, 2) the nested vector is (0, 0, 1), which has no "normalized" of its own;
  // the outer magnitude is 2.0 and its square 4.0.
  path[depth] = v;
  w.BeginObject(SaveSerializer::kVectorTag);
  w.Field("x");
  w.Float(v.x);
  w.Field("y");
  w.Float(v.y);
  w.Field("z");
  w.Float(v.z);
  const glm::vec3 normalized = Normalized(v);
  // At depth 15 the path is full, so the chain stops there whatever the values are; without this
  // the next call would write past the array.
  bool onPath = depth + 1 >= path.size();
  for (std::size_t i = 0; i <= depth && !onPath; ++i) onPath = SameVector(path[i], normalized);
  if (!onPath) {
    w.Field("normalized");
    WriteVector(w, normalized, path, depth + 1);
  }
  // ReadVector takes only x, y and z, so this and the other derived members have no effect on
  // loading.
  w.Field("magnitude");
  w.Float(Magnitude(v));
  w.Field("sqrMagnitude");
  w.Float(SqrMagnitude(v));
  w.EndObject();
}

void WriteBoolRecord(JsonWriter& w, std::string_view tag, std::string_view field, bool value) {
  w.BeginObject(tag);
  w.Field(field);
  w.Bool(value);
  w.EndObject();
}

void WriteItems(JsonWriter& w, const std::vector<InventoryItem>& items) {
  w.BeginArray();
  for (const InventoryItem& item : items) {
    w.Element();
    w.BeginObject(SaveSerializer::kInventoryItemTag);
    w.Field("ItemType");
    w.Int(item.ItemType);
    w.Field("ItemCount");
    w.UInt(item.ItemCount);
    w.EndObject();
  }
  w.EndArray();
}

template <class T>
constexpr std::string_view TagOf = SaveRecordTag<T>::value;

// Member names here must match those in ReadTypedRecord: a member missing under the expected name
// reads as a default, not as an error.
void WriteRecord(JsonWriter& w, const SaveRecord& record) {
  std::visit(Overloaded{
                 [&](const BuildingState& r) { WriteBoolRecord(w, TagOf<BuildingState>, "IsBuilt", r.IsBuilt); },
                 [&](const ChestState& r) { WriteBoolRecord(w, TagOf<ChestState>, "Collected", r.Collected); },
                 [&](const JunkState& r) { WriteBoolRecord(w, TagOf<JunkState>, "IsCleared", r.IsCleared); },
                 [&](const TutorialState& r) {
                   WriteBoolRecord(w, TagOf<TutorialState>, "IsShowed", r.IsShowed);
                 },
                 [&](const HeroState& r) {
                   w.BeginObject(TagOf<HeroState>);
                   w.Field("Position");
                   // Needs no initial values: WriteVector fills an entry before comparing and
                   // never looks beyond the current depth.
                   VectorPath path;
                   WriteVector(w, r.Position, path, 0);
                   w.EndObject();
                 },
                 [&](const Inventory::InventoryData& r) {
                   w.BeginObject(TagOf<Inventory::InventoryData>);
                   w.Field("Items");
                   WriteItems(w, r.Items);
                   w.EndObject();
                 },
                 [&](const Profile::ProfileData& r) {
                   w.BeginObject(TagOf<Profile::ProfileData>);
                   w.Field("ToolsProgression");
                   w.Int(r.ToolsProgression);
                   w.EndObject();
                 },
                 [&](const UntypedSaveValue& r) {
                   if (r.Json) return w.Raw(*r.Json);
                   w.Null();
                 },
             },
             record);
}

// A key spelt like the tag member would be read back as the tag, so it is not written.
bool IsTagKey(std::string_view key) { return key == kTypeKey; }

// Null and empty stay distinct: a null map is written as null and reads back as null, while an
// empty one becomes an object holding only its tag.
void WriteRecordMap(JsonWriter& w, const std::optional<SaveHolder::SaveData::RecordMap>& records) {
  if (!records) return w.Null();
  w.BeginObject(SaveSerializer::kRecordMapTag);
  for (const auto& [key, record] : *records) {
    if (IsTagKey(key)) continue;
    w.Key(key);
    WriteRecord(w, record);
  }
  w.EndObject();
}

// ---- reading --------------------------------------------------------------------------

[[noreturn]] void Fail(std::string_view where, std::string_view what) {
  throw SaveFileError(fmt::format("{}: {}", where, what));
}

// Builds the path for error messages: "Data" and "global" give "Data/global". The result is a
// temporary, so a callee may use its view during the call but must not keep it.
std::string At(std::string_view where, std::string_view member) { return fmt::format("{}/{}", where, member); }

// A missing tag is accepted; one that is present must be a string equal to the expected tag.
void CheckTag(const Json& object, std::string_view expected, std::string_view where) {
  const auto it = object.find(kTypeKey);
  if (it == object.end()) return;
  if (!it->is_string()) Fail(where, "\"$type\" is not a string");
  if (it->get_ref<const std::string&>() != expected)
    Fail(where, fmt::format("tagged \"{}\", expected \"{}\"", it->get_ref<const std::string&>(), expected));
}

// Null means the member is absent; a member stored as JSON null still gives a pointer. That is why
// an absent number or flag reads as its default but an explicit null fails. The pointer goes into
// the tree and lives no longer than it.
const Json* Member(const Json& object, std::string_view name) {
  const auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

bool ReadBool(const Json& object, std::string_view name, std::string_view where) {
  const Json* value = Member(object, name);
  if (!value) return false;
  if (!value->is_boolean()) Fail(At(where, name), "expected true or false");
  return value->get<bool>();
}

template <class I>
I ReadInteger(const Json* value, std::string_view where) {
  if (!value) return 0;
  // True for signed and unsigned integers alike, but not for a float: 3.0 is refused.
  if (!value->is_number_integer()) Fail(where, "expected an integer");
  constexpr auto kMin = std::numeric_limits<I>::min();
  constexpr auto kMax = std::numeric_limits<I>::max();
  // The library keeps signed and unsigned integers apart, and each needs its own range check. For
  // int32, 2147483648 fails here; for uint32 it passes.
  if (value->is_number_unsigned()) {
    const auto v = value->get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(kMax)) Fail(where, "integer out of range");
    return static_cast<I>(v);
  }
  const auto v = value->get<std::int64_t>();
  // A negative value is held only against the minimum, so -1 fails for uint32. The v > 0 test
  // keeps it from being cast to a huge unsigned number.
  if (v < static_cast<std::int64_t>(kMin) || (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(kMax)))
    Fail(where, "integer out of range");
  return static_cast<I>(v);
}

float ReadFloat(const Json* value, std::string_view where) {
  if (!value) return 0.f;
  // Any other string falls through to the number check and fails there.
  if (value->is_string()) {
    const auto& text = value->get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
  }
  if (!value->is_number()) Fail(where, "expected a number");
  const double v = value->get<double>();
  // Converting a double beyond float's range is undefined; it saturates instead.
  constexpr double kMax = std::numeric_limits<float>::max();
  if (v > kMax) return std::numeric_limits<float>::infinity();
  if (v < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

glm::vec3 ReadVector(const Json* value, std::string_view where) {
  if (!value) return glm::vec3(0.f);
  if (!value->is_object()) Fail(where, "expected a vector object");
  CheckTag(*value, SaveSerializer::kVectorTag, where);
  return {ReadFloat(Member(*value, "x"), At(where, "x")), ReadFloat(Member(*value, "y"), At(where, "y")),
          ReadFloat(Member(*value, "z"), At(where, "z"))};
}

std::vector<InventoryItem> ReadItems(const Json* value, std::string_view where) {
  std::vector<InventoryItem> items;
  // Both a missing list and a null one mean no items.
  if (!value || value->is_null()) return items;
  if (!value->is_array()) Fail(where, "expected a list of items");
  items.reserve(value->size());
  for (std::size_t i = 0; i < value->size(); ++i) {
    const Json& item = (*value)[i];
    // Names the position in error messages: the third entry is reported as "Items[2]" after the
    // path of its record.
    const std::string here = fmt::format("{}[{}]", where, i);
    if (!item.is_object()) Fail(here, "expected an item object");
    CheckTag(item, SaveSerializer::kInventoryItemTag, here);
    items.emplace_back(ReadInteger<std::int32_t>(Member(item, "ItemType"), At(here, "ItemType")),
                       ReadInteger<std::uint32_t>(Member(item, "ItemCount"), At(here, "ItemCount")));
  }
  return items;
}

// The limit counts nested containers, not values: with a limit of 1, [1, 2] passes and [[]] fails.
// The check stops at the limit itself, so its own recursion is bounded as well.
bool DepthWithin(const Json& value, int limit) {
  if (!value.is_structured()) return true;
  if (limit == 0) return false;
  for (const auto& member : value)
    if (!DepthWithin(member, limit - 1)) return false;
  return true;
}

// Picks the record type by its exact tag. Members it doesn't ask for are ignored, and so are gone
// after the next save.
SaveRecord ReadTypedRecord(const Json& value, std::string_view tag, std::string_view where) {
  if (tag == TagOf<BuildingState>) return BuildingState{ReadBool(value, "IsBuilt", where)};
  if (tag == TagOf<ChestState>) return ChestState{ReadBool(value, "Collected", where)};
  if (tag == TagOf<JunkState>) return JunkState{ReadBool(value, "IsCleared", where)};
  if (tag == TagOf<TutorialState>)
    return TutorialState{ReadBool(value, "IsShowed", where)};
  if (tag == TagOf<HeroState>) return HeroState{ReadVector(Member(value, "Position"), At(where, "Position"))};
  if (tag == TagOf<Inventory::InventoryData>)
    return Inventory::InventoryData{ReadItems(Member(value, "Items"), At(where, "Items"))};
  if (tag == TagOf<Profile::ProfileData>)
    return Profile::ProfileData{ReadInteger<std::int32_t>(Member(value, "ToolsProgression"), At(where, "ToolsProgression"))};
  // Fails the whole read, not just this record: SaveHolder then moves the file aside and starts a
  // new store.
  Fail(where, fmt::format("unknown type \"{}\"", tag));
}

// A tag decides whether a value is a record. Scalars, null, arrays and untagged objects become
// untyped values, which GetSaveData reports as absent for every record type.
SaveRecord ReadRecord(const Json& value, std::string_view where) {
  if (value.is_object()) {
    if (const Json* tag = Member(value, kTypeKey)) {
      if (!tag->is_string()) Fail(where, "\"$type\" is not a string");
      return ReadTypedRecord(value, tag->get_ref<const std::string&>(), where);
    }
  }
  if (!DepthWithin(value, kMaxUntypedDepth)) Fail(where, "value nested too deeply");
  // Copies the value out, since the parsed tree ends with Read. Copies of the record, as in the
  // save snapshot, share this one constant JSON value.
  return UntypedSaveValue{std::make_shared<const Json>(value)};
}

std::optional<SaveHolder::SaveData::RecordMap> ReadRecordMap(const Json& value, std::string_view where) {
  if (value.is_null()) return std::nullopt;
  if (!value.is_object()) Fail(where, "expected a map of records");
  CheckTag(value, SaveSerializer::kRecordMapTag, where);
  SaveHolder::SaveData::RecordMap records;
  records.Reserve(value.size());
  for (const auto& [key, record] : value.items()) {
    // The tag was checked above; without the skip it would be stored as a record of its own.
    if (IsTagKey(key)) continue;
    records.Set(key, ReadRecord(record, At(where, key)));
  }
  return records;
}

// A missing "Data" gives an empty map, while an explicit null gives no map, which WriteTo writes
// as null again.
std::optional<SaveHolder::SaveData::HandlerMap> ReadHandlerMap(const Json* value) {
  constexpr std::string_view where = "Data";
  SaveHolder::SaveData::HandlerMap handlers;
  if (!value) return handlers;
  if (value->is_null()) return std::nullopt;
  if (!value->is_object()) Fail(where, "expected a map of handler guids");
  CheckTag(*value, SaveSerializer::kHandlerMapTag, where);
  for (const auto& [guid, records] : value->items()) {
    if (IsTagKey(guid)) continue;
    handlers.Set(guid, ReadRecordMap(records, At(where, guid)));
  }
  return handlers;
}

}  // namespace

std::string SaveSerializer::Write(const SaveHolder::SaveData& data) {
  std::string out;
  WriteTo(out, data);
  return out;
}

// Appends to the string without clearing it, so a caller that reuses a buffer must empty it first.
void SaveSerializer::WriteTo(std::string& out, const SaveHolder::SaveData& data) {
  JsonWriter w(out);
  w.BeginObject(kRootTag);
  w.Field("Data");
  if (!data.Data) {
    w.Null();
  } else {
    w.BeginObject(kHandlerMapTag);
    for (const auto& [guid, records] : *data.Data) {
      if (IsTagKey(guid)) continue;
      w.Key(guid);
      WriteRecordMap(w, records);
    }
    w.EndObject();
  }
  w.EndObject();
}

SaveHolder::SaveData SaveSerializer::Read(std::string_view text) {
  Json root;
  try {
    root = ParseOrderedJson(text);
  } catch (const JsonTextError& e) {
    // Translated because SaveHolder::Load catches only SaveFileError around this call; another
    // exception type would pass it by and the damaged file would not be moved aside.
    throw SaveFileError(std::string("not valid JSON: ") + e.what());
  }
  if (!root.is_object()) Fail("the file", "expected an object at the top");
  // Only the root must carry its tag: an untagged object ({"a": "b"}) is some other file,
  // not an empty store to be written over.
  if (!root.contains(kTypeKey)) Fail("the file", fmt::format("not a save: no \"$type\": \"{}\" at the top", kRootTag));
  CheckTag(root, kRootTag, "the file");
  SaveHolder::SaveData data;
  // Replaces the empty map a new SaveData starts with, possibly by none at all.
  data.Data = ReadHandlerMap(Member(root, "Data"));
  return data;
}

}  // namespace shelter::game
