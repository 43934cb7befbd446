#pragma once
// Field codecs: how one C++ field type is read from and written to scene-file JSON.
// Each codec knows the value it expects, so an error can say what should have been there.
// References (objects, components, templates) are read in two steps: the text is checked
// at once, and the target is looked up once every object of the file exists.
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shelter {

class GameObject;
class Prefab;
class Scene;
class ReadSite;

// A lookup made once every object of the file exists, without a closure to keep:
// `lookup(at, context, field, value)`, where `value` is the file's JSON value that was
// read (the file outlives the build) and `context` whatever the reader passed (its codec).
using DeferredLookup = void (*)(const ReadSite& at, const void* context, void* field, const nlohmann::json& value);

// The loader's side of reading one file: where deferred lookups go and what they see.
class ReadSession {
 public:
  virtual ~ReadSession() = default;
  virtual Scene& scene() const = 0;
  virtual void Defer(const ReadSite& site, std::function<void(const ReadSite&)> resolve) = 0;
  virtual void Defer(const ReadSite& site, DeferredLookup lookup, const void* context, void* field,
                     const nlohmann::json& value) = 0;
  virtual const Prefab* FindTemplate(std::string_view name) const = 0;
  // The path of `object` with the names its objects had when `renames` objects had been
  // renamed in this session (a copy's root takes its instance's name after its tree).
  virtual std::string PathAsOf(const GameObject& object, std::size_t renames) const = 0;
};

// Where a value is being read: file, object, component, field (with list indices and
// struct members), plus what relative paths resolve against. The object's path is made
// only for a message.
class ReadSite {
 public:
  ReadSite(ReadSession& session, std::string_view file, GameObject* holder, GameObject* scope,
           std::string_view component = {});

  // Throws SceneLoadError: "<file>: object "<path>", component "<type>", field "<field>":
  // expected <expected>, got <value>".
  [[noreturn]] void Fail(std::string_view expected, const nlohmann::json& got) const;
  [[noreturn]] void FailText(std::string_view problem) const;
  std::string Where() const;

  // Member or list index of the value being read, for messages ("levels[2].model").
  void Push(std::string_view member);
  void PushIndex(std::size_t index);
  void Pop();

  void Defer(std::function<void(const ReadSite&)> resolve) const { session_->Defer(*this, std::move(resolve)); }
  // The same without a closure: `value` is the value being read (or one inside it).
  void Defer(DeferredLookup lookup, const void* context, void* field, const nlohmann::json& value) const {
    session_->Defer(*this, lookup, context, field, value);
  }
  // "." is the holder's own object, "./A/B" is below it, "/A/B" is from the scene's top
  // level, and any other path is from the file's root: the scene's top level, or in a
  // template the template's root object ("" is that root).
  GameObject* FindObject(std::string_view path) const;
  const Prefab* FindTemplate(std::string_view name) const { return session_->FindTemplate(name); }

  GameObject* holder() const { return holder_; }
  GameObject* scope() const { return scope_; }
  std::string_view component() const { return component_; }
  std::string_view field() const { return field_; }
  // The file being read, as the loader names it (files it names resolve against its folder).
  std::string_view file() const { return file_; }

  // Starts over at another place, keeping the buffers (the loader reuses its sites).
  // A site for a deferred lookup names its object as it was `renames` renames into the
  // session, and its field as it was when the lookup was deferred.
  void Reset(std::string_view file, GameObject* holder, GameObject* scope, std::string_view component,
             std::string_view field = {}, std::size_t renames = kCurrentNames);

  static constexpr std::size_t kCurrentNames = static_cast<std::size_t>(-1);

 private:
  ReadSession* session_;
  std::string_view file_;
  GameObject* holder_;
  GameObject* scope_;
  std::string_view component_;
  std::string field_;
  std::vector<std::size_t> marks_;
  std::size_t renames_ = kCurrentNames;
};

class FieldCodec {
 public:
  virtual ~FieldCodec() = default;
  // What a value must look like, as an error message says it ("a number", "an object path").
  virtual std::string Expected() const = 0;
  virtual void Read(const nlohmann::json& value, void* field, ReadSite& site) const = 0;
  // The field's current value as the file would hold it (used to list the defaults).
  virtual nlohmann::json Write(const void* field) const = 0;
};

// Short text of a JSON value for messages; never throws, whatever the bytes.
std::string DescribeJson(const nlohmann::json& value);

}  // namespace shelter
