/*
 * Turns JSON values from a scene file into typed fields and back, and words the error when a value
 * does not fit. A codec gets the value, an untyped pointer to the field and a ReadSite; it checks
 * the value, then either stores the result or has the site throw a SceneLoadError that says where
 * the value stands. The site keeps the field path as a stack, so a push needs its pop once the
 * nested value is read. Object paths are checked at once but looked up later through Defer, while
 * template names are looked up on the spot.
 */
#include "engine/scene/Codecs.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneLoadError.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace shelter {

std::string DescribeJson(const nlohmann::json& value) {
  constexpr std::size_t kMax = 60;
  // The replace handler swaps invalid UTF-8 for a substitute character. The default handler would
  // throw here, and the load error being built would be lost.
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The limit counts bytes of the dumped text, so a longer value comes out as 60 bytes plus three
  // dots, 63 in all.
  if (text.size() > kMax) text = text.substr(0, kMax) + "...";
  return text;
}

std::string TextPosition(std::string_view file, std::string_view text, std::size_t offset) {
  // An offset past the end gives the position just after the last character, and the loop stays
  // inside the text.
  offset = std::min(offset, text.size());
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return fmt::format("{}:{}:{}", file, line, column);
}

// ---- ReadSite ----------------------------------------------------------------------------

ReadSite::ReadSite(ReadSession& session, std::string_view file, GameObject* holder, GameObject* scope,
                   std::string_view component)
    : session_(&session), file_(file), holder_(holder), scope_(scope), component_(component) {}

// Points the same site at another place without building a new one; the session stays as it was.
// The given field becomes the base of the path: later pushes add to it, and since the marks are
// cleared, no Pop can cut into it.
void ReadSite::Reset(std::string_view file, GameObject* holder, GameObject* scope, std::string_view component,
                     std::string_view field, std::size_t renames) {
  file_ = file;
  holder_ = holder;
  scope_ = scope;
  component_ = component;
  field_.assign(field);
  marks_.clear();
  renames_ = renames;
}

std::string ReadSite::Where() const {
  // The path is worked out only when a message is needed. With kCurrentNames it is the holder's
  // path as it is now; with another value the session supplies the path for that point in the
  // renames. Without a holder the message shows an empty object name.
  const std::string path = !holder_                       ? std::string()
                           : renames_ == kCurrentNames ? holder_->path()
                                                       : session_->PathAsOf(*holder_, renames_);
  std::string where = fmt::format("{}: object \"{}\"", file_, path);
  if (!component_.empty()) where += fmt::format(", component \"{}\"", component_);
  if (!field_.empty()) where += fmt::format(", field \"{}\"", field_);
  return where;
}

// Always throws. The codecs count on that: they go on to convert the value right after a call to
// Fail, with no return of their own.
void ReadSite::Fail(std::string_view expected, const nlohmann::json& got) const {
  throw SceneLoadError(fmt::format("{}: expected {}, got {}", Where(), expected, DescribeJson(got)));
}

void ReadSite::FailText(std::string_view problem) const { throw SceneLoadError(fmt::format("{}: {}", Where(), problem)); }

void ReadSite::Push(std::string_view member) {
  // The mark is the length of the path before the new part, which is all Pop needs to restore it.
  // Pushing "speed" onto "wheel" stores 5 and gives "wheel.speed"; Pop cuts it back to 5
  // characters.
  marks_.push_back(field_.size());
  if (!field_.empty()) field_ += '.';
  field_ += member;
}

void ReadSite::PushIndex(std::size_t index) {
  marks_.push_back(field_.size());
  // A 64-bit index has at most 20 digits, so to_chars cannot run out of room and its error code is
  // not looked at.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
  field_ += '[';
  field_.append(digits, end);
  field_ += ']';
}

void ReadSite::Pop() {
  if (marks_.empty()) return;
  field_.resize(marks_.back());
  marks_.pop_back();
}

// Resolves the path forms of a scene file. "." is the holder, "./a" starts at the holder, and "/a"
// starts at the scene even when a scope is set. A path without such a prefix is looked up in the
// scope if there is one, otherwise in the scene. The result is null when there is no holder to
// start from, or nothing is left after the slash.
GameObject* ReadSite::FindObject(std::string_view path) const {
  if (path == ".") return holder_;
  if (path.starts_with("./")) return holder_ ? holder_->Find(path.substr(2)) : nullptr;
  if (path.starts_with("/")) return path.size() > 1 ? session_->scene().Find(path.substr(1)) : nullptr;
  if (scope_) return scope_->Find(path);
  if (path.empty()) return nullptr;
  return session_->scene().Find(path);
}

// ---- plain values ------------------------------------------------------------------------

bool ReadInteger(const nlohmann::json& v, std::int64_t min, std::uint64_t max, std::int64_t& out) {
  // Unsigned values are compared as unsigned, so the upper half of the 64-bit range is judged
  // correctly. Such a value turns negative in the signed result, and the caller's cast back to its
  // unsigned type restores it.
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > max) return false;
    out = static_cast<std::int64_t>(u);
    return true;
  }
  // A number written with a fraction, even 3.0, is a float to the JSON library and is refused here
  // instead of being rounded.
  if (!v.is_number_integer()) return false;
  const auto i = v.get<std::int64_t>();
  // A JSON value made in code can be signed and still positive, so the upper limit is tested here
  // too. The test for i > 0 comes first because a negative number cast to unsigned would look
  // huge.
  if (i < min || (i > 0 && static_cast<std::uint64_t>(i) > max)) return false;
  out = i;
  return true;
}

bool ReadReal(const nlohmann::json& v, bool wide, double& out) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  // The limit keeps the caller's later cast to float in range: 1e39 is a valid double but is
  // refused unless wide is set.
  const double limit = wide ? std::numeric_limits<double>::max() : std::numeric_limits<float>::max();
  if (!std::isfinite(d) || std::fabs(d) > limit) return false;
  out = d;
  return true;
}

void BoolCodec::Read(const nlohmann::json& v, void* field, ReadSite& site) const {
  if (!v.is_boolean()) site.Fail(Expected(), v);
  *static_cast<bool*>(field) = v.get<bool>();
}

void StringCodec::Read(const nlohmann::json& v, void* field, ReadSite& site) const {
  if (!v.is_string()) site.Fail(Expected(), v);
  *static_cast<std::string*>(field) = v.get<std::string>();
}

// Goes through a three-number vector, so a value of the wrong shape is reported in VectorCodec's
// words. The field is written only after the whole array has been read.
void RotationCodec::Read(const nlohmann::json& v, void* field, ReadSite& site) const {
  glm::vec3 euler{0.f};
  VectorCodec<3>().Read(v, &euler, site);
  *static_cast<glm::quat*>(field) = EulerToQuat(euler);
}

// Only the quaternion is stored, so the angles are worked out afresh and need not be the numbers
// the file had.
nlohmann::json RotationCodec::Write(const void* field) const {
  const glm::vec3 euler = QuatToEuler(*static_cast<const glm::quat*>(field));
  return VectorCodec<3>().Write(&euler);
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHexColor(std::string_view text, Color& out) {
  // Seven characters are the hash and three pairs, nine add a pair for alpha. Later indexing
  // relies on this check.
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  float channels[4] = {1.f, 1.f, 1.f, 1.f};
  // Pair i starts at character 1 + 2i. With 7 characters the loop stops after i = 2 and alpha
  // keeps its 1; with 9 it also reads i = 3. "#ff8000" gives 1, 128 / 255 or about 0.502, and 0.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int hi = HexDigit(text[1 + i * 2]);
    const int lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  out = Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}
}  // namespace

void ColorCodec::Read(const nlohmann::json& v, void* field, ReadSite& site) const {
  Color out;
  if (v.is_string()) {
    if (!ParseHexColor(v.get_ref<const std::string&>(), out)) site.Fail(Expected(), v);
    *static_cast<Color*>(field) = out;
    return;
  }
  // Past this line the array has 3 or 4 entries, which keeps the index into channels in bounds.
  // With 3 entries alpha stays 1.
  if (!v.is_array() || v.size() < 3 || v.size() > 4) site.Fail(Expected(), v);
  float channels[4] = {1.f, 1.f, 1.f, 1.f};
  for (std::size_t i = 0; i < v.size(); ++i) {
    double d = 0;
    if (!ReadReal(v[i], false, d)) site.Fail(Expected(), v);
    channels[i] = static_cast<float>(d);
  }
  *static_cast<Color*>(field) = Color(channels[0], channels[1], channels[2], channels[3]);
}

// Writes four numbers whichever form was read, so a colour given as a hex string comes back as an
// array.
nlohmann::json ColorCodec::Write(const void* field) const {
  const Color& c = *static_cast<const Color*>(field);
  return nlohmann::json::array({c.r, c.g, c.b, c.a});
}

// ---- enums -------------------------------------------------------------------------------

std::string EnumCodecBase::Expected() const {
  std::string text = "one of";
  for (std::size_t i = 0; i < names_.size(); ++i) text += (i ? ", " : " ") + names_[i].first;
  return text + " (" + typeName_ + ")";
}

// Compares names exactly, upper and lower case included. A number is refused even if it equals one
// of the values.
bool EnumCodecBase::Lookup(const nlohmann::json& v, std::int64_t& out) const {
  if (!v.is_string()) return false;
  const auto& text = v.get_ref<const std::string&>();
  for (const auto& [name, value] : names_) {
    if (name != text) continue;
    out = value;
    return true;
  }
  return false;
}

// The first name with the value wins. If two names share a value, both can be read but the one
// registered earlier is written. A value without a name is written as its number.
nlohmann::json EnumCodecBase::NameOf(std::int64_t value) const {
  for (const auto& [name, v] : names_)
    if (v == value) return name;
  return value;
}

// ---- references --------------------------------------------------------------------------

void PathCodec::Read(const nlohmann::json& v, void* field, ReadSite& site) const {
  if (v.is_null()) {
    Clear(field);
    return;
  }
  if (!v.is_string()) site.Fail(Expected(), v);
  // The named object may not exist yet, so only the type is checked now and the lookup is handed
  // to the site. The field keeps its old value until Resolve runs, and its address must stay valid
  // until then.
  site.Defer(&PathCodec::Resolve, this, field, v);
}

// A static function, so it can be passed as a plain pointer with the codec as untyped data. Read
// handed over its own PathCodec pointer, which makes the cast back exact, and it let only strings
// through, so get_ref does not throw.
void PathCodec::Resolve(const ReadSite& at, const void* codec, void* field, const nlohmann::json& value) {
  const auto& self = *static_cast<const PathCodec*>(codec);
  const std::string& path = value.get_ref<const std::string&>();
  GameObject* target = at.FindObject(path);
  if (!target) at.FailText(fmt::format("no object at path \"{}\"", path));
  // The object exists but does not offer what the field wants, such as a component; Lacking
  // supplies the words for that.
  if (!self.Bind(field, *target)) at.FailText(fmt::format("the object \"{}\" has no {}", path, self.Lacking()));
}

nlohmann::json ObjectRefCodec::Write(const void* field) const {
  const GameObject* o = *static_cast<GameObject* const*>(field);
  return o ? nlohmann::json(o->path()) : nlohmann::json();
}

bool ObjectRefCodec::Bind(void* field, GameObject& target) const {
  *static_cast<GameObject**>(field) = &target;
  return true;
}

nlohmann::json WeakObjectRefCodec::Write(const void* field) const {
  const GameObject* o = static_cast<const WeakRef<GameObject>*>(field)->Get();
  return o ? nlohmann::json(o->path()) : nlohmann::json();
}

bool WeakObjectRefCodec::Bind(void* field, GameObject& target) const {
  static_cast<WeakRef<GameObject>*>(field)->Reset(&target);
  return true;
}

nlohmann::json TransformRefCodec::Write(const void* field) const {
  const Transform* t = *static_cast<Transform* const*>(field);
  return t ? nlohmann::json(t->gameObject().path()) : nlohmann::json();
}

// The transform comes as a reference, so there is no missing case and Bind has nothing to refuse.
bool TransformRefCodec::Bind(void* field, GameObject& target) const {
  *static_cast<Transform**>(field) = &target.transform();
  return true;
}

// Unlike an object path, the name is looked up at once, so the template must already be known to
// the site when the field is read. The field changes only on null or after a successful lookup.
void TemplateRefCodec::Read(const nlohmann::json& v, void* field, ReadSite& site) const {
  auto& out = *static_cast<const Prefab**>(field);
  if (v.is_null()) {
    out = nullptr;
    return;
  }
  if (!v.is_string()) site.Fail(Expected(), v);
  const Prefab* found = site.FindTemplate(v.get_ref<const std::string&>());
  if (!found) site.FailText(fmt::format("no template named {}", DescribeJson(v)));
  out = found;
}

nlohmann::json TemplateRefCodec::Write(const void* field) const {
  const Prefab* p = *static_cast<const Prefab* const*>(field);
  return p ? nlohmann::json(p->name()) : nlohmann::json();
}

}  // namespace shelter
