#include "game/levels/BalanceReader.h"

#include "engine/core/Log.h"
#include "engine/platform/TextResources.h"

#include <csv.h>

#include <stdexcept>
#include <string_view>

namespace shelter::game {

BalanceReader::Table BalanceReader::values;

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// What the reader's callbacks fill. The header row makes the columns; the callbacks cannot
// throw through the C reader, so a repeated name is remembered and everything after it
// ignored.
struct ReadState {
  BalanceReader::Table& table;
  std::vector<std::vector<std::string>*> columns;
  bool inHeader = true;
  std::size_t cell = 0;
  bool stopped = false;
  std::string duplicate;

  void OnCell(std::string_view text) {
    if (stopped) return;
    const std::size_t position = cell++;
    const std::string_view value = Trim(text);
    if (inHeader) {
      const auto [it, added] = table.try_emplace(std::string(value));
      if (!added) {
        duplicate = value;
        stopped = true;
        return;
      }
      columns.push_back(&it->second);
      return;
    }
    if (position < columns.size() && !value.empty()) columns[position]->emplace_back(value);
  }

  void OnRowEnd() {
    inHeader = false;
    cell = 0;
  }
};

void CellCallback(void* text, std::size_t length, void* data) {
  // An empty cell may come without any buffer at all.
  const std::string_view cell = text ? std::string_view(static_cast<const char*>(text), length) : std::string_view();
  static_cast<ReadState*>(data)->OnCell(cell);
}

void RowCallback(int /*terminator*/, void* data) { static_cast<ReadState*>(data)->OnRowEnd(); }

// The C reader's state, released on every way out of the load.
class CsvReader {
 public:
  CsvReader() { ready_ = csv_init(&parser_, 0) == 0; }
  ~CsvReader() {
    if (ready_) csv_free(&parser_);
  }
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  bool ready() const { return ready_; }
  // False when the reader ran out of memory; the rows read so far stay.
  bool Read(std::string_view text, ReadState& state) {
    // Fed in slices so that a stop (a repeated column name) leaves the rest unread.
    constexpr std::size_t kSlice = 4096;
    for (std::size_t at = 0; at < text.size() && !state.stopped; at += kSlice) {
      const std::string_view slice = text.substr(at, kSlice);
      if (csv_parse(&parser_, slice.data(), slice.size(), CellCallback, RowCallback, &state) != slice.size())
        return false;
    }
    return state.stopped || csv_fini(&parser_, CellCallback, RowCallback, &state) == 0;
  }
  const char* error() { return csv_strerror(csv_error(&parser_)); }

 private:
  csv_parser parser_{};
  bool ready_ = false;
};

}  // namespace

void BalanceReader::Load() {
  values.clear();
  const std::optional<std::string> text = TextResources::Current().Load(kResourceName);
  if (!text) {
    Log::Warning("balance text asset was not found in resources");
    return;
  }
  std::string_view rest = *text;
  if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());

  CsvReader reader;
  if (!reader.ready()) {
    Log::Error("balance table: the CSV reader cannot start");
    return;
  }
  ReadState state{values};
  if (!reader.Read(rest, state)) Log::Errorf("balance table: reading stopped early: {}", reader.error());
  if (state.stopped)
    throw std::invalid_argument("An item with the same key has already been added. Key: " + state.duplicate);
}

const std::vector<std::string>* BalanceReader::Column(const std::string& name) {
  const auto it = values.find(name);
  return it == values.end() ? nullptr : &it->second;
}

}  // namespace shelter::game
