/*
 * Gives a test a folder of its own, made in the constructor and deleted in the destructor, with
 * small helpers to write, read and count what is in it. Names are taken relative to that folder.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when
// the test ends.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace shelter::testing {

class TempFolder {
 public:
  TempFolder() {
    std::random_device seed;
    // Two random numbers make a clash between test processes running at once very unlikely.
    path_ = std::filesystem::temp_directory_path() / ("shelter-test-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // With an error code, remove_all reports failure without throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the folder while the other object still used it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string path() const { return path_.string(); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  // Parent folders aren't made here, so a name like "below/x" needs "below" to exist first. Binary
  // mode keeps the bytes as given.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name, std::ios::binary) << text;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool Has(const std::string& name) const { return std::filesystem::exists(path_ / name); }
  // Counts direct entries, folders included, without going into them.
  std::size_t EntryCount() const {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(path_)) ++n;
    return n;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace shelter::testing
