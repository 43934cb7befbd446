#pragma once
// Whole-file access to the player's data folder. Progress files are never edited in place:
// ReplaceText writes a temporary file beside the target, flushes it to the disk and renames
// it over the target, so a crash, a kill or a full disk mid-write leaves the previous file
// whole.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace shelter {

// A file that could not be read or written; the message names the path and the reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace FileStore {

// Joins a folder and a file name with one separator ("" stands for the current folder).
std::string JoinPath(std::string_view folder, std::string_view name);

// True when something is at `path`, also when it cannot be read: a later read then
// reports why instead of the caller taking the file for missing.
bool Exists(const std::string& path);

// The file's whole content; throws FileError when it cannot be read.
std::string ReadText(const std::string& path);

// Replaces the file's content atomically (creating it when missing); throws FileError and
// leaves the previous file untouched when anything fails.
void ReplaceText(const std::string& path, std::string_view text);

// Creates the folder and any missing folder above it, each made durable in its parent;
// nothing to do when it is there. Throws FileError naming the folder that could not be made.
void CreateFolders(const std::string& path);

// Renames the file at `path` to `target`, or to `target`-2, -3, ... when that name is
// taken: never over an existing file. Returns the name it got; throws FileError (the file
// stays where it was) when it cannot be moved.
std::string MoveAside(const std::string& path, const std::string& target);

// The name a damaged file is kept aside under: "save.txt.damaged-20261224-081500" (the UTC
// time now), for MoveAside, which adds -2, -3, ... if it is taken.
std::string DamagedName(const std::string& path);

// Marks a temporary file: "save.txt.tmp-4242" is save.txt's temporary of process 4242.
inline constexpr std::string_view kTemporaryMark = ".tmp-";

// The temporary file ReplaceText writes beside `path` before renaming it; the name is this
// process's own.
std::string TemporaryPathFor(const std::string& path);
// True for names TemporaryPathFor gives ("<file>.tmp-<process id>").
bool IsTemporaryName(std::string_view name);
// Removes the temporary files left in `folder` (not below it) by a run that was killed
// mid-write, and returns their names. Call it only while holding the folder's lock, when
// no other writer can be half-way through one.
std::vector<std::string> RemoveStrayTemporaries(const std::string& folder);

}  // namespace FileStore
}  // namespace shelter
