/*
 * Turns a JSON value into text by trying the one-line form of each value first and opening it into
 * one member per line only when it is too wide. The recursion passes the indentation, the key and
 * the need for a comma down, so the width test sees the whole line. TidyFloats is a separate step
 * on the value itself and has to run before Write to affect the text.
 */
#include "design/CanonicalJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace shelter::design {
namespace {

// Invalid UTF-8 is replaced instead of making dump throw; valid non-ASCII text is not escaped.
std::string Scalar(const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The one-line form; stops early once it is longer than `limit`.
bool Inline(const Json& v, std::string& out, std::size_t limit) {
  // Width is counted in bytes, and a false return leaves a half-written line in `out`, which the
  // caller must throw away.
  if (out.size() > limit) return false;
  if (v.is_object()) {
    if (v.empty()) {
      out += "{}";
      return true;
    }
    out += "{ ";
    bool first = true;
    for (const auto& [key, member] : v.items()) {
      if (!first) out += ", ";
      first = false;
      out += Scalar(Json(key));
      out += ": ";
      if (!Inline(member, out, limit)) return false;
    }
    out += " }";
  } else if (v.is_array()) {
    out += '[';
    bool first = true;
    for (const auto& member : v) {
      if (!first) out += ", ";
      first = false;
      if (!Inline(member, out, limit)) return false;
    }
    out += ']';
  } else {
    out += Scalar(v);
  }
  return out.size() <= limit;
}

void Write(const Json& v, std::string& out, std::size_t indent, const std::string& prefix, bool comma) {
  std::string line(indent, ' ');
  line += prefix;
  // The comma takes a column: a member followed by another gets 119, the last one 120.
  const std::size_t limit = CanonicalJson::kWidth - (comma ? 1 : 0);
  if (Inline(v, line, limit) || !(v.is_object() || v.is_array()) || v.empty()) {
    if (!(v.is_object() || v.is_array()) || v.empty()) {
      // Scalars and empty containers never break, however long.
      line.assign(indent, ' ');
      line += prefix;
      Inline(v, line, std::string::npos);
    }
    out += line;
    if (comma) out += ',';
    out += '\n';
    return;
  }
  // Starts again on `out`, because `line` holds the abandoned one-line attempt.
  out.append(indent, ' ');
  out += prefix;
  out += v.is_object() ? "{\n" : "[\n";
  std::size_t i = 0;
  const std::size_t count = v.size();
  if (v.is_object()) {
    // With three members `++i < count` gives true, true, false, so only the last goes without a
    // comma.
    for (const auto& [key, member] : v.items()) Write(member, out, indent + 2, Scalar(Json(key)) + ": ", ++i < count);
  } else {
    for (const auto& member : v) Write(member, out, indent + 2, "", ++i < count);
  }
  out.append(indent, ' ');
  out += v.is_object() ? '}' : ']';
  if (comma) out += ',';
  out += '\n';
}

}  // namespace

std::string CanonicalJson::Write(const Json& value) {
  std::string out;
  // Qualified because the member function Write hides the free one here.
  shelter::design::Write(value, out, 0, "", false);
  return out;
}

void CanonicalJson::TidyFloats(Json& value) {
  if (value.is_structured()) {
    for (auto& member : value) TidyFloats(member);
    return;
  }
  if (!value.is_number_float()) return;
  const double wide = value.get<double>();
  const auto narrow = static_cast<float>(wide);
  // A double that no float holds exactly, such as a typed 0.1, stays as it is, which also makes a
  // second pass harmless.
  if (!std::isfinite(narrow) || static_cast<double>(narrow) != wide) return;
  char text[32];
  // The float overload gives the shortest digits that identify the float; it writes no terminator,
  // which strtod needs.
  const auto end = std::to_chars(text, text + sizeof text, narrow).ptr;
  *end = '\0';
  const double tidy = std::strtod(text, nullptr);
  // Whole numbers as integers, as designers write them (a level's total health of 6400,
  // not 6400.0).
  if (tidy == std::floor(tidy) && std::abs(tidy) < 1e15)
    value = static_cast<std::int64_t>(tidy);
  else
    value = tidy;
}

}  // namespace shelter::design
