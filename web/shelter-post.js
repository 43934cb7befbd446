// Joined to the end of shelter.js (--post-js): the data folder's copy in IndexedDB is kept
// current. A save is written beside its file and renamed over it, analytics lines and
// preferences are appended or replaced: each closed file or rename inside the data folder
// asks for a sync. The sync starts after the frame (IDBFS lists the files when it starts
// and reads them later: a temporary file listed mid-save would be gone by then), and
// syncs never overlap (IDBFS cannot run two at once).
(function () {
  var syncing = false;
  var again = false;
  var waiting = [];
  var scheduled = false;
  function inData(path) {
    var dir = Module.dataDir;
    // Not while the folder is being read back from IndexedDB (that writes its files too).
    return !!dir && Module.dataReady && typeof path === 'string' && path.indexOf(dir + '/') === 0 && path.indexOf('.tmp-') < 0;
  }
  function soon() {
    if (scheduled) return;
    scheduled = true;
    setTimeout(function () { scheduled = false; Module.syncData(); }, 0);
  }
  function run() {
    syncing = true;
    again = false;
    var done = waiting;
    waiting = [];
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.error('shelter: cannot write the saved data to IndexedDB: ' + err);
      Module.syncCount = (Module.syncCount || 0) + 1;
      done.forEach(function (f) { f(err); });
      if (again) run();
    });
  }
  // Copies the data folder to IndexedDB now (or right after the sync under way).
  Module.syncData = function (callback) {
    if (callback) waiting.push(callback);
    if (!Module.dataDir) { if (callback) { waiting.pop(); callback(null); } return; }
    if (syncing) { again = true; return; }
    run();
  };
  var close = FS.close;
  FS.close = function (stream) {
    var path = stream && stream.path;
    var result = close.apply(this, arguments);
    if (inData(path)) soon();
    return result;
  };
  var rename = FS.rename;
  FS.rename = function (from, to) {
    var result = rename.apply(this, arguments);
    if (inData(to)) soon();
    return result;
  };
  // The game's state dump (JSON) after the last frame: what tests and tools read.
  Module.shelterState = function () {
    var text = UTF8ToString(Module._shelter_state());
    return text ? JSON.parse(text) : null;
  };
})();
