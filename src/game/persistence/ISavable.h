#pragma once
// What persists: an object that writes its state into the save store and reads it back,
// always through a handler that supplies the first-level key.
#include <string_view>

namespace shelter::game {

class ISaveHandler;

class ISavable {
 public:
  virtual ~ISavable() = default;
  // The record key; the store and the handlers never read it themselves.
  virtual std::string_view Key() const = 0;
  // One AddData per record.
  virtual void WriteSave(ISaveHandler& handler) = 0;
  // One TryGetData per record; a missing record leaves the current state alone.
  virtual void ReadSave(ISaveHandler& handler) = 0;
};

}  // namespace shelter::game
