#pragma once
// What the game uses of C++20 and C++17 that libc++ 13 (Debian's emscripten) lacks:
// floating-point from_chars/to_chars, std::jthread, make_unique_for_overwrite. Included
// first in every file of that build only (cmake/WebDependencies.cmake); the native build
// never sees it. The parsers keep from_chars' rules (no leading space or '+', no hex,
// "C" locale digits), so input the native build refuses is refused here too.
#if defined(__EMSCRIPTEN__) && defined(__cplusplus)
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

namespace shelter::compat {

template <class T>
std::from_chars_result FromCharsFloating(const char* first, const char* last, T& value) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  if (p == last || !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.' || *p == 'i' || *p == 'I' ||
                     *p == 'n' || *p == 'N'))
    return {first, std::errc::invalid_argument};
  // strtod reads hex after "0x"; from_chars reads the "0" alone.
  if (p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    value = static_cast<T>(first[0] == '-' ? -0.0 : 0.0);
    return {p + 1, std::errc{}};
  }
  char buffer[128];
  const std::size_t length = static_cast<std::size_t>(last - first);
  if (length >= sizeof buffer) {
    // Longer than any number the game writes: parse the leading part that fits.
    std::memcpy(buffer, first, sizeof buffer - 1);
    buffer[sizeof buffer - 1] = '\0';
  } else {
    std::memcpy(buffer, first, length);
    buffer[length] = '\0';
  }
  char* end = nullptr;
  errno = 0;
  const T parsed = std::is_same_v<T, float> ? std::strtof(buffer, &end) : static_cast<T>(std::strtod(buffer, &end));
  if (end == buffer) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - buffer);
  // strtod reports ERANGE for subnormal results too, which from_chars reads as values.
  if (errno == ERANGE && (parsed == 0 || parsed - parsed != 0)) return {stop, std::errc::result_out_of_range};
  value = parsed;
  return {stop, std::errc{}};
}

// The shortest digits that read back to the same value, written as to_chars writes them:
// plain or with an exponent, whichever is shorter (plain on a tie).
template <class T>
std::to_chars_result ToCharsFloating(char* first, char* last, T value) {
  char buffer[64];
  int written = 0;
  if (value != value || value - value != value - value) {  // NaN and infinities
    written = std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  } else {
    char scientific[40];
    int digits = 1;
    for (; digits <= 17; ++digits) {
      std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
      const T back =
          std::is_same_v<T, float> ? std::strtof(scientific, nullptr) : static_cast<T>(std::strtod(scientific, nullptr));
      if (back == value) break;
    }
    // scientific: [-]d[.ddd]e±XX
    const char* e = std::strchr(scientific, 'e');
    const int exponent = std::atoi(e + 1);
    std::string mantissa;
    for (const char* p = scientific; p < e; ++p)
      if (std::isdigit(static_cast<unsigned char>(*p))) mantissa += *p;
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    const bool negative = scientific[0] == '-';
    std::string exp = std::string(mantissa.substr(0, 1));
    if (mantissa.size() > 1) exp += "." + mantissa.substr(1);
    char tail[8];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    exp += tail;
    std::string plain;
    const int count = static_cast<int>(mantissa.size());
    if (exponent >= count - 1) {
      plain = mantissa + std::string(static_cast<std::size_t>(exponent - count + 1), '0');
    } else if (exponent >= 0) {
      plain = mantissa.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
              mantissa.substr(static_cast<std::size_t>(exponent + 1));
    } else {
      plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    }
    const std::string& best = plain.size() <= exp.size() ? plain : exp;
    written = std::snprintf(buffer, sizeof buffer, "%s%s", negative ? "-" : "", best.c_str());
  }
  if (written < 0 || written > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, buffer, static_cast<std::size_t>(written));
  return {first + written, std::errc{}};
}

// A thread that joins when it goes out of scope.
class JoiningThread {
 public:
  JoiningThread() noexcept = default;
  template <class F, class... Args>
  explicit JoiningThread(F&& f, Args&&... args) : thread_(std::forward<F>(f), std::forward<Args>(args)...) {}
  JoiningThread(JoiningThread&&) noexcept = default;
  JoiningThread& operator=(JoiningThread&& other) noexcept {
    if (thread_.joinable()) thread_.join();
    thread_ = std::move(other.thread_);
    return *this;
  }
  ~JoiningThread() {
    if (thread_.joinable()) thread_.join();
  }
  bool joinable() const noexcept { return thread_.joinable(); }
  void join() { thread_.join(); }

 private:
  std::thread thread_;
};

}  // namespace shelter::compat

namespace std {
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  return shelter::compat::FromCharsFloating(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
  return shelter::compat::FromCharsFloating(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return shelter::compat::ToCharsFloating(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
  return shelter::compat::ToCharsFloating(first, last, value);
}
using jthread = shelter::compat::JoiningThread;

template <class T>
  requires is_unbounded_array_v<T>
unique_ptr<T> make_unique_for_overwrite(size_t n) {
  return unique_ptr<T>(new remove_extent_t<T>[n]);
}
template <class T>
  requires(!is_array_v<T>)
unique_ptr<T> make_unique_for_overwrite() {
  return unique_ptr<T>(new T);
}
}  // namespace std
#endif
