#pragma once
// How a savable reaches the store: under the handler's guid and the savable's record key.
// The operations are templates over the seven record types; an implementation supplies
// only the store and the guid.
//
// Owner headers of record types must not include this header (the store includes them);
// use it from their .cpp files.
#include "game/persistence/SaveHolder.h"

#include <concepts>
#include <string_view>
#include <utility>

namespace shelter::game {

class ISaveHandler {
 public:
  virtual ~ISaveHandler() = default;

  template <SaveRecordType T>
  void AddData(std::string_view key, T data) {
    Holder().AddSaveData(Guid(), key, std::move(data));
  }

  // Calls `onSuccess` once, before returning, when the store holds a T under the key;
  // otherwise nothing happens. A damaged save file throws SaveFileError.
  template <SaveRecordType T, std::invocable<const T&> F>
  void TryGetData(std::string_view key, F&& onSuccess) {
    if (auto record = Holder().LoadSaveData<T>(Guid(), key)) std::forward<F>(onSuccess)(*record);
  }

  virtual std::string_view Guid() const = 0;

 protected:
  // Throws when the handler was never given its store.
  virtual SaveHolder& Holder() const = 0;
};

}  // namespace shelter::game
