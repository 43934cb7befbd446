// Joined to the end of shelter.js (--post-js): the data folder's copy in IndexedDB is kept
// current. A save is written beside its file and renamed over it, analytics lines and
// preferences are appended or replaced: each closed file or rename inside the data folder
// asks for a sync, and syncs never overlap (IDBFS cannot run two at once).
(function () {
  var syncing = false;
  var again = false;
  var waiting = [];
  function inData(path) {
    var dir = Module.dataDir;
    return !!dir && typeof path === 'string' && (path === dir || path.indexOf(dir + '/') === 0);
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
    if (inData(path)) Module.syncData();
    return result;
  };
  var rename = FS.rename;
  FS.rename = function (from, to) {
    var result = rename.apply(this, arguments);
    if (inData(to)) Module.syncData();
    return result;
  };
  // The game's state dump (JSON) after the last frame: what tests and tools read.
  Module.shelterState = function () {
    var text = UTF8ToString(Module._shelter_state());
    return text ? JSON.parse(text) : null;
  };
})();
