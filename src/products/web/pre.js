// The page's side of the game, run before main. The main thread only: the game's worker
// threads load this file as well.
if (typeof window === 'object' && typeof importScripts !== 'function') {
  // The stored keys, the log and the analytics log live in /data, a file system kept in
  // IndexedDB: read back before main starts, written through after every commit of the store.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('zt-data');
    FS.syncfs(true, function (err) {
      if (err) console.warn('the saved game could not be read from IndexedDB: ' + err);
      removeRunDependency('zt-data');
    });
  });

  var ztSave = { busy: false, again: false, saves: 0 };
  // One copy into IndexedDB at a time; writes that arrive meanwhile get one more after it.
  Module.ztStoreWritten = function () {
    if (ztSave.busy) { ztSave.again = true; return; }
    ztSave.busy = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn('the game could not be saved to IndexedDB: ' + err);
      ztSave.busy = false;
      ztSave.saves++;
      if (ztSave.again) { ztSave.again = false; Module.ztStoreWritten(); }
    });
  };
  // True when everything written so far is in IndexedDB.
  Module.ztSaved = function () { return !ztSave.busy && !ztSave.again; };
  Module.ztSaves = function () { return ztSave.saves; };
  // Leaving the page: the log and the analytics log go along with the keys.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.ztStoreWritten();
  });
  window.addEventListener('pagehide', function () { Module.ztStoreWritten(); });

  // The game's log of this page's runs (the test reads it for pictures and sounds that failed).
  Module.ztGameLog = function () {
    try { return FS.readFile('/data/game.log', { encoding: 'utf8' }); } catch (e) { return ''; }
  };

  // The first frame drawn: the loading text goes, and the test reads the start-up time.
  Module.ztFirstFrame = function () {
    Module.ztFirstFrameAt = performance.now();
    var s = document.getElementById('status');
    if (s) s.remove();
  };
}
