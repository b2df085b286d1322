// The game's side of the page (index.html's loader is the other), run before main.
// Assets arrive in packs (see pack.mjs): the menu's before main starts, the rest later.
Module.ztInstallPack = function (bytes) {
  var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  var headerLength = view.getUint32(0, true);
  var entries = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + headerLength)));
  var at = 4 + headerLength;
  entries.forEach(function (e) {
    var file = e[0], length = e[1];
    FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
    FS.writeFile(file, bytes.subarray(at, at + length));
    at += length;
  });
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  addRunDependency('zt-menu');
  Module.ztMenuPack.then(function (bytes) {
    Module.ztInstallPack(bytes);
    window.ztMarks.menuInstalled = Math.round(performance.now());
    removeRunDependency('zt-menu');
  }, function () { /* the page says so */ });

  // The stored keys, the log and the analytics log live in /data, a file system kept in
  // IndexedDB: read back before main starts, written through after every commit of the store.
  // Where the browser refuses storage the game plays on in memory, and the page says so.
  FS.mkdir('/data');
  var refused = function (why) {
    console.warn('the saved game cannot be kept: ' + why);
    Module.ztStorageRefused = String(why);
    Module.ztNote('This browser does not let the game keep its progress: it will start afresh next time.');
  };
  try {
    if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('no IndexedDB');
    FS.mount(IDBFS, {}, '/data');
  } catch (e) {
    refused(e);
    return;
  }
  addRunDependency('zt-data');
  FS.syncfs(true, function (err) {
    if (err) refused(err);
    removeRunDependency('zt-data');
  });
});

var ztSave = { busy: 0, again: false, saves: 0 };
// One copy into IndexedDB at a time; writes that arrive meanwhile get one more after it.
// Leaving the page (now) starts its copy at once even while one runs: the page may be gone
// before the running one ends, and the newer copy holds the last commit.
Module.ztStoreWritten = function (now) {
  if (Module.ztStorageRefused !== undefined) return;
  if (ztSave.busy && !now) { ztSave.again = true; return; }
  ztSave.busy++;
  ztSave.again = false;
  FS.syncfs(false, function (err) {
    if (err) console.warn('the game could not be saved to IndexedDB: ' + err);
    ztSave.busy--;
    ztSave.saves++;
    if (ztSave.again && !ztSave.busy) Module.ztStoreWritten();
  });
};
// True when everything written so far is in IndexedDB.
Module.ztSaved = function () { return !ztSave.busy && !ztSave.again; };
Module.ztSaves = function () { return ztSave.saves; };

// The game's log of this page's runs (the test reads it for pictures and sounds that failed).
Module.ztGameLog = function () {
  try { return FS.readFile('/data/game.log', { encoding: 'utf8' }); } catch (e) { return ''; }
};
