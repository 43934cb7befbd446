// The standard-library pieces the browser build gets from src/engine/core/compat: the same
// cases run natively against the real library (so the expectations are the standard's)
// and in the wasm build under Node against the shims. No test framework: it builds for
// both with nothing but the standard library.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace {

int passed = 0;
int failed = 0;

void Expect(bool ok, const std::string& what) {
  if (ok) {
    ++passed;
    return;
  }
  ++failed;
  std::printf("FAILED: %s\n", what.c_str());
}

struct ParseCase {
  const char* text;
  std::errc error;
  double value;     // when no error
  int consumed;     // characters read (when no error, and for out of range)
};

template <class T>
void ParseCases() {
  const char* type = sizeof(T) == sizeof(float) ? "float" : "double";
  const ParseCase cases[] = {
      {"1.5", std::errc{}, 1.5, 3},
      {"-2.25e1", std::errc{}, -22.5, 7},
      {"1.25xyz", std::errc{}, 1.25, 4},
      {"0.1,0.2", std::errc{}, 0.1, 3},
      {"7", std::errc{}, 7, 1},
      {".5", std::errc{}, 0.5, 2},
      {"0x10", std::errc{}, 0, 1},  // no hex in the general format: the "0" alone
      {" 1", std::errc::invalid_argument, 0, 0},
      {"+1", std::errc::invalid_argument, 0, 0},
      {"abc", std::errc::invalid_argument, 0, 0},
      {"", std::errc::invalid_argument, 0, 0},
      {"-", std::errc::invalid_argument, 0, 0},
      {"1e999", std::errc::result_out_of_range, 0, 5},
  };
  for (const ParseCase& c : cases) {
    T value = static_cast<T>(42);
    const std::size_t length = std::strlen(c.text);
    // Not NUL-terminated where the text stops: a copy with a digit after it.
    std::string buffer(c.text);
    buffer += '9';
    const auto [end, error] = std::from_chars(buffer.data(), buffer.data() + length, value);
    const std::string what = std::string(type) + " from_chars(\"" + c.text + "\")";
    Expect(error == c.error, what + ": error " + std::to_string(static_cast<int>(error)));
    if (c.error == std::errc{}) {
      Expect(end == buffer.data() + c.consumed, what + ": read " + std::to_string(end - buffer.data()));
      Expect(value == static_cast<T>(c.value), what + ": value " + std::to_string(value));
    } else if (c.error == std::errc::invalid_argument) {
      Expect(end == buffer.data() && value == static_cast<T>(42), what + ": touched the output");
    }
  }
}

template <class T>
void RoundTrips() {
  const T values[] = {static_cast<T>(0.1),  static_cast<T>(1.0 / 3), static_cast<T>(-2.5), static_cast<T>(100),
                      static_cast<T>(1e30), static_cast<T>(123456.789), std::numeric_limits<T>::denorm_min(),
                      std::numeric_limits<T>::max(), static_cast<T>(0)};
  for (const T v : values) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, v);
    Expect(error == std::errc{}, "to_chars failed");
    T back = 0;
    std::from_chars(text, end, back);
    Expect(back == v, "to_chars/from_chars round trip of " + std::string(text, end));
    // Shortest: one digit fewer no longer reads back (for values with several digits).
    const std::string_view written(text, static_cast<std::size_t>(end - text));
    if (written.find('e') == std::string_view::npos && written.size() > 3 && written.find('.') != written.npos) {
      T shorter = 0;
      std::from_chars(text, end - 1, shorter);
      Expect(shorter != v, "to_chars is not the shortest text: " + std::string(written));
    }
  }
  char text[64];
  auto r = std::to_chars(text, text + sizeof text, static_cast<T>(0.1));
  Expect(std::string_view(text, static_cast<std::size_t>(r.ptr - text)) == "0.1", "to_chars(0.1)");
  r = std::to_chars(text, text + sizeof text, static_cast<T>(100));
  Expect(std::string_view(text, static_cast<std::size_t>(r.ptr - text)) == "100", "to_chars(100)");
  char tiny[2];
  r = std::to_chars(tiny, tiny + sizeof tiny, static_cast<T>(0.125));
  Expect(r.ec == std::errc::value_too_large && r.ptr == tiny + sizeof tiny, "to_chars into too small a buffer");
}

}  // namespace

int main() {
  ParseCases<double>();
  ParseCases<float>();
  RoundTrips<double>();
  RoundTrips<float>();
  auto block = std::make_unique_for_overwrite<unsigned char[]>(64);
  block[63] = 7;
  Expect(block[63] == 7, "make_unique_for_overwrite<T[]>");
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
