// The page's program: the same options as the `shelter` command (the page passes them in
// Module.arguments: the data folder, the canvas size, a seed for tests), the data folder
// in IndexedDB, and one game frame per animation frame of the browser.
#include "app/GameRunner.h"
#include "app/RunOptions.h"
#include "app/desktop/DesktopFrontEnd.h"
#include "app/web/WebFrontEnd.h"

#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace shelter::app;

RunOptions gOptions;
std::unique_ptr<SteppedRun> gRun;
std::string gState;

EM_JS(void, TellPageGameEnded, (int code, const char* error), {
  if (Module.onGameEnded) Module.onGameEnded(code, UTF8ToString(error));
});

// The data folder is IndexedDB's copy; the game starts once it is read back.
EM_JS(void, MountDataFolder, (const char* folder), {
  var dir = UTF8ToString(folder);
  FS.mkdirTree(dir);
  FS.mount(IDBFS, {}, dir);
  Module.dataDir = dir;
  FS.syncfs(true, function(err) {
    if (err) console.error('shelter: cannot read the saved data from IndexedDB: ' + err);
    Module.dataReady = true;
    _shelter_begin();
  });
});

std::unique_ptr<FrontEnd> CreateWebFrontEnd(const RunOptions& options, std::string& error) {
  std::unique_ptr<FrontEnd> desktop = CreateDesktopFrontEnd(options, error);
  if (!desktop) return nullptr;
  return std::make_unique<WebFrontEnd>(std::move(desktop));
}

void Frame() {
  if (gRun->Step()) return;
  emscripten_cancel_main_loop();
  const RunResult& result = gRun->result();
  if (!result.error.empty()) std::fprintf(stderr, "%s\n", result.error.c_str());
  TellPageGameEnded(result.exitCode, result.error.c_str());
}

}  // namespace

extern "C" {

// Called by the page once the data folder is read back from IndexedDB.
EMSCRIPTEN_KEEPALIVE void shelter_begin() {
  gRun = std::make_unique<SteppedRun>(gOptions, &CreateWebFrontEnd);
  // 0: at the browser's animation-frame rate. Not simulating an infinite loop: this
  // function returns and the run lives on in gRun.
  emscripten_set_main_loop(Frame, 0, 0);
}

// The state dump after the last frame (JSON), for the page's tests.
EMSCRIPTEN_KEEPALIVE const char* shelter_state() {
  WebFrontEnd* front = WebFrontEnd::Current();
  gState = front ? front->StateJson() : std::string();
  return gState.c_str();
}

// The page was hidden (0) or shown again (1): the game hears a focus change (it saves and
// mutes) and the loop stops while nobody sees it.
EMSCRIPTEN_KEEPALIVE void shelter_page_visible(int visible) {
  if (WebFrontEnd* front = WebFrontEnd::Current()) front->SetPageVisible(visible != 0);
  if (!gRun || gRun->done()) return;
  if (visible)
    emscripten_resume_main_loop();
  else
    emscripten_pause_main_loop();
}

}  // extern "C"

int main(int argc, char** argv) {
  const ParsedOptions parsed = ParseOptions(argc, argv);
  if (parsed.exitCode) {
    std::fputs(parsed.output.c_str(), stdout);
    if (!parsed.error.empty()) std::fprintf(stderr, "%s\n", parsed.error.c_str());
    TellPageGameEnded(*parsed.exitCode, parsed.error.c_str());
    return *parsed.exitCode;
  }
  gOptions = parsed.options;
  if (gOptions.dataDir.empty()) gOptions.dataDir = "/data";
  MountDataFolder(gOptions.dataDir.c_str());
  return 0;
}
