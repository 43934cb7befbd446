#pragma once
// Words for the player from code that has no screen of its own (the save store, often on
// its writer thread): the desktop front end takes them before it draws a frame and shows
// each one for a while. Headless runs leave them unread; the log has the details.
#include <optional>
#include <string>

namespace shelter::PlayerNotice {

// Thread-safe; notices wait in the order they came.
void Post(std::string text);
// The oldest notice not yet taken, if any.
std::optional<std::string> Take();

}  // namespace shelter::PlayerNotice
