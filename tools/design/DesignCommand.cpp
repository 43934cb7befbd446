/*
 * Parses the command line, runs one subcommand and returns an exit status, with all text going to
 * the two streams passed in. Most modifying commands load the scene, keep a copy of its document,
 * edit the scene in memory and leave it to Finish to compare, check and write or print a diff.
 * Problems reported by such an operation set the status but do not hold back what it did manage to
 * change. The new-level and format commands write files by themselves, and the former then runs
 * the guids step on the result. Exceptions a command does not handle become statuses at the end of
 * RunDesign.
 */
#include "design/DesignCommand.h"

#include "app/Registration.h"
#include "app/Version.h"
#include "design/DesignOperations.h"
#include "design/DesignScene.h"
#include "design/NewLevel.h"
#include "design/SceneValidator.h"
#include "engine/core/Log.h"
#include "engine/platform/FileStore.h"
#include "engine/scene/SceneLoadError.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>

namespace shelter::design {
namespace {

// A line break at the very end adds no empty line, and an empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// A plain line diff of the part that differs: enough to review a change before writing it.
void PrintDiff(const std::string& path, const std::string& before, const std::string& after, std::ostream& out) {
  // Equal lines at both ends are cut off first, which keeps the costly comparison to the middle.
  const auto a = Lines(before);
  const auto b = Lines(after);
  std::size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  // The tail stops where the head ended, so no line is counted in both. For two equal lines
  // against three of the same, the head takes 2 and the tail 0, which leaves one added line;
  // without the limit the sizes below would wrap around.
  std::size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  const std::size_t n = a.size() - head - tail;
  const std::size_t m = b.size() - head - tail;
  // Two lines of context either side, as a reader of a patch expects.
  const std::size_t lead = std::min<std::size_t>(2, head);
  // These are the first lines of the common tail, or fewer when the file ends there.
  const std::size_t trail = std::min<std::size_t>(2, tail);
  out << "--- " << path << "\n+++ " << path << " (after)\n";
  // Line numbers count from 1 and the counts include the context. With 10 equal lines ahead, 1 old
  // line replaced by 3 and 2 lines of context on both sides, this prints -9,5 +9,7. Both sides
  // start at the same number because everything before is equal.
  out << fmt::format("@@ -{},{} +{},{} @@\n", head - lead + 1, n + lead + trail, head - lead + 1, m + lead + trail);
  for (std::size_t k = head - lead; k < head; ++k) out << ' ' << a[k] << '\n';
  // Longest common subsequence of the middle, when it is small enough to be cheap.
  if (n * m > 4'000'000) {
    // The table would need a cell for every pair of lines, so a larger middle is shown as all old
    // lines and then all new ones. 2001 lines against 2000 is already over the limit.
    for (std::size_t i = 0; i < n; ++i) out << '-' << a[head + i] << '\n';
    for (std::size_t j = 0; j < m; ++j) out << '+' << b[head + j] << '\n';
  } else {
    // lcs[i][j] is the number of lines that can be kept from old line i and new line j to the end
    // of the middle. The extra row and column of zeros stand for a side that has run out.
    std::vector<std::vector<std::uint32_t>> lcs(n + 1, std::vector<std::uint32_t>(m + 1, 0));
    // Filled from the end, because each cell needs its neighbours below and to the right. That
    // lets the walk afterwards go forwards and print as it goes.
    for (std::size_t i = n; i-- > 0;)
      for (std::size_t j = m; j-- > 0;)
        lcs[i][j] = a[head + i] == b[head + j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
      // A pair of equal lines is kept at once; that never costs a longer match further on.
      if (i < n && j < m && a[head + i] == b[head + j]) {
        out << ' ' << a[head + i] << '\n';
        ++i;
        ++j;
      } else if (i < n && (j == m || lcs[i + 1][j] >= lcs[i][j + 1])) {
        // Drops the old line when that keeps at least as many lines as adding the new one. On a
        // tie the removal wins, so a single replaced line shows as minus and then plus. Testing j
        // == m first keeps the lookup inside the table.
        out << '-' << a[head + i++] << '\n';
      } else {
        out << '+' << b[head + j++] << '\n';
      }
    }
  }
  for (std::size_t k = a.size() - tail; k < a.size() - tail + trail; ++k) out << ' ' << a[k] << '\n';
}

// Holds references only, so the streams and the registry have to outlive it. The --dry-run flag is
// bound to dryRun, which parsing sets before any command runs.
struct Context {
  std::ostream& out;
  std::ostream& err;
  const ComponentRegistry& registry;
  bool dryRun = false;
};

// Notes are results and go to out, problems go to err, and a single problem is enough to change
// the status.
int Report(const OperationReport& report, Context& c) {
  for (const auto& note : report.notes) c.out << note << '\n';
  for (const auto& problem : report.problems) c.err << problem << '\n';
  return report.problems.empty() ? kDesignOk : kDesignProblems;
}

// Writes the scene back when the operation changed its content: in the canonical layout,
// atomically, after checking that the new text loads.
// Template files a change reached (guids of a template the scene places once) are laid out
// and written like the scene, before it.
int FinishTemplates(DesignScene& scene, Context& c) {
  // The first file that cannot be read or written ends the loop, and Finish then returns without
  // touching the scene file.
  for (const auto& [path, document] : scene.ChangedTemplateFiles()) {
    const std::string text = CanonicalJson::Write(*document);
    std::string before;
    try {
      before = FileStore::ReadText(path);
    } catch (const FileError& e) {
      c.err << e.what() << '\n';
      return kDesignFailure;
    }
    // A file whose text would come out the same is neither written nor mentioned.
    if (text == before) continue;
    if (c.dryRun) {
      PrintDiff(path, before, text, c.out);
      continue;
    }
    try {
      FileStore::ReplaceText(path, text);
    } catch (const FileError& e) {
      c.err << e.what() << '\n';
      return kDesignFailure;
    }
    c.out << path << ": written\n";
  }
  return kDesignOk;
}

// status is the operation's own result. It is passed through when the writing goes well, so a
// command that filled in part of a scene and reported problems still ends with the problem status;
// a failure here takes its place.
int Finish(DesignScene& scene, const Json& original, const std::string& originalText, Context& c, int status) {
  const bool templates = !scene.ChangedTemplateFiles().empty();
  // Documents are compared, not texts, so a scene that is merely laid out by hand counts as
  // unchanged and is left alone.
  if (scene.document() == original && !templates) {
    c.out << scene.name() << ": unchanged\n";
    return status;
  }
  for (const auto& change : scene.changes()) c.out << change << '\n';
  if (const int written = FinishTemplates(scene, c); written != kDesignOk) return written;
  // Reached when the operation changed template files only.
  if (scene.document() == original) {
    c.out << scene.name() << ": unchanged\n";
    return status;
  }
  const std::string text = scene.CanonicalText();
  try {
    // The parsed scene is thrown away; the call is made for the exception it raises when the text
    // does not load.
    DesignScene::Parse(scene.registry(), text, scene.name(), scene.folder());
  } catch (const SceneLoadError& e) {
    c.err << "the changed scene would not load, nothing written: " << e.what() << '\n';
    return kDesignFailure;
  }
  if (c.dryRun) {
    // A hand-laid file would show as one big change; say so instead.
    if (CanonicalJson::Write(Json::parse(originalText)) == originalText)
      PrintDiff(scene.name(), originalText, text, c.out);
    else
      c.out << scene.name() << ": not in the canonical layout yet; writing would also lay the whole file out anew\n";
    return status;
  }
  try {
    FileStore::ReplaceText(scene.name(), text);
  } catch (const FileError& e) {
    // Only a failed write ends up here; a dry run has returned before.
    c.err << e.what() << '\n';
    return kDesignFailure;
  }
  c.out << scene.name() << ": written\n";
  return status;
}

using Operation = std::function<int(DesignScene&, Context&)>;

// The document is copied before the operation edits the scene in place, as Finish needs the
// earlier state to tell whether anything changed.
int Modify(const std::string& path, Context& c, const Operation& operation) {
  std::unique_ptr<DesignScene> scene = DesignScene::Load(c.registry, path);
  const Json original = scene->document();
  const int status = operation(*scene, c);
  return Finish(*scene, original, scene->originalText(), c, status);
}

int DressCommand(const std::string& path, Context& c) {
  std::unique_ptr<DesignScene> scene = DesignScene::Load(c.registry, path);
  const Json original = scene->document();
  int status = Report(Dress(*scene), c);
  // With nothing placed anew there are no copies that need guids, so the second pass is skipped.
  if (scene->document() == original) return Finish(*scene, original, scene->originalText(), c, status);
  // New copies of junk carry the template's empty save guid: they get fresh ones, while
  // copies that kept their slot keep theirs.
  std::unique_ptr<DesignScene> dressed =
      DesignScene::Parse(scene->registry(), scene->CanonicalText(), scene->name(), scene->folder());
  // The copies are told apart by address, so they have to come from the same parsed scene that
  // AssignGuids goes through below, not from the one that was dressed.
  const auto copies = DressingCopies(*dressed);
  // True for a copy itself and for everything below it, found by climbing the parents up to the
  // root. Objects elsewhere in the scene keep their guids, even when those are empty or double.
  auto underACopy = [&copies](const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
      if (std::find(copies.begin(), copies.end(), p) != copies.end()) return true;
    return false;
  };
  GuidSource source;
  // Keeps the higher status of the two steps, so a clean guid pass does not hide a problem from
  // the dressing.
  status = std::max(status, Report(AssignGuids(*dressed, source, underACopy), c));
  // The new scene is compared with the document and text from before the dressing, so the changes
  // and the diff cover both steps.
  return Finish(*dressed, original, scene->originalText(), c, status);
}

// Lays files out anew without changing what they say: for template files, which the other
// operations never rewrite, and for a scene laid out by hand.
int Format(const std::vector<std::string>& paths, Context& c) {
  // A file that fails is reported and passed over, and the others are still laid out. The status
  // ends as the highest one met.
  int status = kDesignOk;
  for (const auto& path : paths) {
    std::string original;
    Json document;
    try {
      original = FileStore::ReadText(path);
      document = Json::parse(original);
    } catch (const FileError& e) {
      c.err << e.what() << '\n';
      status = std::max(status, kDesignFailure);
      continue;
    } catch (const Json::parse_error& e) {
      c.err << path << ": not JSON, left as it is: " << e.what() << '\n';
      status = std::max(status, kDesignProblems);
      continue;
    }
    const std::string text = CanonicalJson::Write(document);
    // Here the texts are compared, unlike in Finish, because the layout is the very thing to
    // change.
    if (text == original) {
      c.out << path << ": unchanged\n";
      continue;
    }
    if (c.dryRun) {
      PrintDiff(path, original, text, c.out);
      continue;
    }
    try {
      FileStore::ReplaceText(path, text);
    } catch (const FileError& e) {
      c.err << e.what() << '\n';
      status = std::max(status, kDesignFailure);
      continue;
    }
    c.out << path << ": written\n";
  }
  return status;
}

// `guids`: the guids of templates placed once go into their own files.
int Guids(DesignScene& scene, Context& c) {
  // Has to be set before the guids are given out, since it decides whether they may go into
  // template files.
  scene.SetTemplateWrites(true);
  GuidSource source;
  return Report(AssignGuids(scene, source), c);
}

// Scaffolds the next level, writes every file it touched (back as they were when the
// result does not load), then gives the new objects their guids.
int NewLevelCommand(const std::string& path, Context& c) {
  std::unique_ptr<DesignScene> scene = DesignScene::Load(c.registry, path);
  NewLevelPlan plan;
  // Planning changes the scene and the existing templates in memory only; the new template comes
  // back in the plan. Every return before the try block therefore leaves the disk as it was.
  const OperationReport report = PlanNewLevel(*scene, plan);
  for (const auto& note : plan.notes) c.out << note << '\n';
  if (const int status = Report(report, c); status != kDesignOk) return status;
  // Checked before any write, because undoing a failed attempt removes this file and must not
  // delete one that was there already.
  if (std::error_code ec; std::filesystem::exists(plan.file, ec)) {
    c.err << plan.file << ": exists already; new-level writes the new level into a file of its own\n";
    return kDesignProblems;
  }
  std::vector<std::pair<std::string, std::string>> originals;
  // Puts the saved texts back and removes the new file. The error code keeps the removal from
  // throwing when the file was never created.
  const auto restore = [&] {
    for (const auto& [file, text] : originals) FileStore::ReplaceText(file, text);
    std::error_code ec;
    std::filesystem::remove(plan.file, ec);
  };
  try {
    // All old texts are read before the first write, so the undo has everything it needs whichever
    // write fails.
    for (const auto& [file, document] : scene->ChangedTemplateFiles()) originals.emplace_back(file, FileStore::ReadText(file));
    originals.emplace_back(path, scene->originalText());
    // The new template comes first, then the changed ones and the scene last, so the scene on disk
    // does not refer to a template that is still to be written.
    FileStore::ReplaceText(plan.file, CanonicalJson::Write(plan.document));
    for (const auto& [file, document] : scene->ChangedTemplateFiles()) FileStore::ReplaceText(file, CanonicalJson::Write(*document));
    FileStore::ReplaceText(path, scene->CanonicalText());
    // Loads from disk as the other commands would, with the new files in place; the result is
    // dropped and only a failure matters.
    DesignScene::Load(c.registry, path);
  } catch (const SceneLoadError& e) {
    restore();
    c.err << "the scene with the new level would not load, nothing written: " << e.what() << '\n';
    return kDesignFailure;
  } catch (const FileError& e) {
    restore();
    c.err << e.what() << '\n';
    return kDesignFailure;
  }
  c.out << plan.file << ": written\n";
  for (const auto& [file, document] : scene->ChangedTemplateFiles()) c.out << file << ": written\n";
  c.out << path << ": written\n";
  // Loads the scene once more, now with the new level in it, and gives out the guids as the guids
  // command does. This happens after the point where the undo applies: a problem here changes the
  // status, but the level stays.
  const int status = Modify(path, c, Guids);
  c.out << fmt::format("level {} is in place. Next (docs/level-design.md, \"Add a level\"): junk under \"Junk {}\" and "
                       "places under \"Level {} Places\" in {}, a path point per place, then guids, fill-levels, "
                       "fill-zones and validate\n",
                       plan.levelIndex, plan.levelIndex, plan.levelIndex, plan.file);
  return status;
}

// What Load puts into references goes on to Check, so a scene can be judged in one pass together
// with the other rules. Problems are this command's result and are printed to out, not to err.
int Validate(const std::string& path, Context& c) {
  std::vector<std::string> references;
  std::unique_ptr<DesignScene> scene = DesignScene::Load(c.registry, path, &references);
  std::vector<std::string> warnings;
  const auto problems = SceneValidator::Check(*scene, std::move(references), &warnings);
  for (const auto& p : problems) c.out << p << '\n';
  // Warnings do not fail the check: the scene plays, but probably not as meant.
  for (const auto& w : warnings) c.out << "warning: " << w << '\n';
  if (problems.empty()) {
    // A clean scene ends in ": no problems" and a line break, one with two warnings in ": no
    // problems, 2 warnings". The status is the same for both.
    c.out << path << (warnings.empty() ? ": no problems\n"
                                       : fmt::format(": no problems, {} warning{}\n", warnings.size(),
                                                     warnings.size() == 1 ? "" : "s"));
    return kDesignOk;
  }
  c.out << fmt::format("{}: {} problem{}\n", path, problems.size(), problems.size() == 1 ? "" : "s");
  return kDesignProblems;
}

}  // namespace

// The plain entry uses the game's registry; the other overload lets a caller bring its own
// component types.
int RunDesign(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  return RunDesign(argc, argv, out, err, app::SharedRegistry());
}

int RunDesign(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
              const ComponentRegistry& registry) {
  CLI::App cli{"shelter-design: the level designers' operations on Shelter's scene files."};
  cli.name("shelter-design");
  // Exactly one subcommand has to be given; leaving it out is a parse error, handled below.
  cli.require_subcommand(1);
  Context c{out, err, registry};
  std::string path;
  bool refill = false;
  // All scene commands share one path variable, which works because only one of them can be parsed
  // in a run. The dry-run flag is offered only where the command honours it.
  auto withScene = [&](CLI::App* sub, bool modifies) {
    sub->add_option("scene", path, "the scene file")->required();
    if (modifies) sub->add_flag("--dry-run", c.dryRun, "print the changes instead of writing the file");
    return sub;
  };
  auto* validate = withScene(cli.add_subcommand("validate", "report every problem of the scene; exit 2 when there are any"), false);
  auto* guids = withScene(cli.add_subcommand("guids", "give every empty or duplicate save guid a fresh one"), true);
  auto* fillLevels = withScene(cli.add_subcommand("fill-levels", "fill every level's junk and building lists from its bounds"), true);
  auto* fillZones = withScene(cli.add_subcommand("fill-zones", "fill every group junk zone with the single zones in its range"), true);
  fillZones->add_flag("--refill", refill, "replace the members instead of adding the missing ones");
  auto* dress = withScene(cli.add_subcommand("dress", "place the copies of every dressing generator"), true);
  // Passed as not modifying although it writes files: new-level has no dry run, so c.dryRun stays
  // false for the guids step it ends with.
  auto* newLevel = withScene(
      cli.add_subcommand("new-level", "scaffold the next level beyond the last one, in a template file of its own"), false);
  auto* summary = withScene(cli.add_subcommand("summary", "per level: junk, health, reward, buildings and price"), false);
  std::string typeName;
  auto* fields = cli.add_subcommand("fields", "a component type's fields with their types, defaults and meanings");
  fields->add_option("type", typeName, "the component type; without it, the list of types");
  std::vector<std::string> files;
  auto* format = cli.add_subcommand("format", "lay scene or template files out in the canonical layout");
  format->add_option("files", files, "the scene or template files")->required();
  format->add_flag("--dry-run", c.dryRun, "print the changes instead of writing the files");
  const std::string version = "shelter-design " + std::string(app::kVersion);
  cli.set_version_flag("--version", version, "print the version and exit");
  // Help and version also arrive as exceptions derived from ParseError, so they have to be caught
  // before it or they would be reported as mistakes.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << cli.help();
    return kDesignOk;
  } catch (const CLI::CallForVersion&) {
    out << version << '\n';
    return kDesignOk;
  } catch (const CLI::ParseError& e) {
    err << "shelter-design: " << e.what() << "\nRun with --help for the commands.\n";
    return kDesignProblems;
  }

  // The game's log lines are not the tool's output; operations collect the errors.
  Log::SetConsoleEnabled(false);
  try {
    // A subcommand converts to true when it was the one given. This one needs no scene file, only
    // the registry.
    if (*fields) {
      if (typeName.empty()) {
        out << TypeList(registry);
        return kDesignOk;
      }
      const std::string table = FieldTable(registry, typeName);
      // An empty table means that the type is not registered.
      if (table.empty()) {
        err << "shelter-design fields: no component type \"" << typeName << "\" (shelter-design fields lists them)\n";
        return kDesignProblems;
      }
      out << table;
      return kDesignOk;
    }
    if (*validate) return Validate(path, c);
    if (*newLevel) return NewLevelCommand(path, c);
    if (*format) return Format(files, c);
    if (*summary) {
      out << Summary(*DesignScene::Load(registry, path));
      return kDesignOk;
    }
    if (*guids) return Modify(path, c, Guids);
    // The status of the report goes through Modify to Finish, which still writes what was filled.
    if (*fillLevels) return Modify(path, c, [](DesignScene& s, Context& ctx) { return Report(FillLevels(s), ctx); });
    if (*fillZones)
      return Modify(path, c, [refill](DesignScene& s, Context& ctx) { return Report(FillZones(s, refill), ctx); });
    if (*dress) return DressCommand(path, c);
  } catch (const SceneLoadError& e) {
    // A scene that does not load counts as a problem of the scene. Other exceptions are reported
    // as a failure of the tool, so this handler has to stand first.
    err << e.what() << '\n';
    return kDesignProblems;
  } catch (const std::exception& e) {
    err << "shelter-design: " << e.what() << '\n';
    return kDesignFailure;
  }
  // Every subcommand has its branch above and one is required, so this return only completes the
  // function.
  return kDesignProblems;
}

}  // namespace shelter::design
