// The page around the game (inlined into index.html; ztPage names this version's files).
// In order: the loading screen fetches the wasm and the menu's pack, with a bar; the game's
// script starts as soon as it is here and waits for them; the first frame takes the loading
// screen away and the rest pack comes in the background. A scene asked for before the rest
// has arrived waits behind the loading screen (Module.ztSceneReady). Every file fetched is
// kept in the cache the service worker serves later visits, and offline ones, from.
(function () {
  'use strict';
  var cacheName = window.ztCacheName = 'zentorra-' + location.pathname.replace(/\/[^/]*$/, '');
  var $ = function (id) { return document.getElementById(id); };

  // A word for the grown-up beside the child, in place of a blank stop.
  function trouble(words) {
    if (window.ztTrouble) return;
    window.ztTrouble = words;
    $('loading').hidden = true;
    $('turn').hidden = true;
    $('words').textContent = words;
    $('message').hidden = false;
    try { if (window.Module && Module.pauseMainLoop) Module.pauseMainLoop(); } catch (e) { /* not started */ }
  }
  $('again').addEventListener('click', function () { location.reload(); });
  var noteTimer = 0;
  function note(words) {
    window.ztNote = words;
    $('note').textContent = words;
    $('note').hidden = false;
    clearTimeout(noteTimer);
    noteTimer = setTimeout(function () { $('note').hidden = true; }, 8000);
  }
  var offline = 'The game could not be fetched. Check that the phone is online, then try again.';

  function keep(url, bytes, type) {
    if (!window.caches) return;
    caches.open(cacheName).then(function (c) {
      return c.put(new URL(url, location.href).href, new Response(bytes, { headers: { 'Content-Type': type } }));
    }).catch(function () { /* a full or refused cache only costs the next visit a download */ });
  }

  // Fetches a file whole, telling onBytes what has arrived so far.
  function fetchBytes(url, onBytes, type) {
    return fetch(url).then(function (r) {
      if (!r.ok) throw new Error(url + ': ' + r.status);
      if (!r.body || !r.body.getReader) return r.arrayBuffer().then(function (b) { onBytes(b.byteLength); return new Uint8Array(b); });
      var reader = r.body.getReader(), parts = [], got = 0;
      return (function next() {
        return reader.read().then(function (step) {
          if (step.done) {
            var all = new Uint8Array(got), at = 0;
            parts.forEach(function (p) { all.set(p, at); at += p.length; });
            return all;
          }
          parts.push(step.value);
          got += step.value.length;
          onBytes(got);
          return next();
        });
      })();
    }).then(function (bytes) { keep(url, bytes, type); return bytes; });
  }

  // The bar shows one download at a time: the start, or the rest when a scene waits for it.
  var shown = { got: 0, of: 1 };
  function bar(got, of) {
    shown = { got: got, of: of };
    var percent = Math.max(3, Math.min(100, Math.round(100 * got / of)));
    $('fill').style.width = percent + '%';
    $('bar').setAttribute('aria-valuenow', String(percent));
  }

  // Without WebGL SDL draws in software into the canvas at one pixel per page pixel
  // (library.js): slower, but the game plays.
  var probe = document.createElement('canvas');
  var software = !(window.WebGLRenderingContext && (probe.getContext('webgl2') || probe.getContext('webgl')));

  var packs = ztPage.packs, startBytes = ztPage.wasmBytes + packs[0].bytes;
  var got = { wasm: 0, menu: 0 };
  var startProgress = function () { bar(got.wasm + got.menu, startBytes); };
  // When each step of the start ended (ms after navigation): the test prints them.
  var marks = window.ztMarks = {};
  var mark = function (name) { return function (v) { marks[name] = Math.round(performance.now()); return v; }; };
  var wasm = fetchBytes(ztPage.wasm, function (n) { got.wasm = n; startProgress(); }, 'application/wasm').then(mark('wasm'));
  var menu = fetchBytes(packs[0].url, function (n) { got.menu = n; startProgress(); }, 'application/octet-stream').then(mark('menu'));
  wasm.catch(function () { trouble(offline); });
  menu.catch(function () { trouble(offline); });

  var rest = null, restIn = false, restGot = 0, waiting = false;
  function fetchRest() {
    if (rest) return rest;
    rest = fetchBytes(packs[1].url, function (n) { restGot = n; if (waiting) bar(n, packs[1].bytes); }, 'application/octet-stream')
      .then(function (bytes) {
        Module.ztInstallPack(bytes);
        restIn = window.ztRestIn = true;
        if (waiting) { waiting = false; $('loading').hidden = true; }
      }, function () { rest = null; if (waiting) trouble(offline); });
    return rest;
  }

  window.Module = {
    arguments: ['--data-dir', '/data'],
    canvas: $('canvas'),
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    locateFile: function (name) { return name; },
    // The wasm arrives through the loading screen's fetch (for its bar), then compiles.
    instantiateWasm: function (imports, done) {
      wasm.then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
        .then(function (r) { mark('compiled')(); done(r.instance, r.module); }, function (e) {
          trouble('This browser cannot run the game. A newer browser will.');
          console.warn('wasm: ' + e);
        });
      return {};
    },
    ztMenuPack: menu,
    ztSoftware: software,
    ztNote: note,
    onAbort: function () { trouble('Something went wrong. Tap to start again.'); },
    ztSceneReady: function (name) {
      if (name === 'Splash' || restIn) return 1;
      if (!waiting) {
        waiting = true;
        bar(restGot, packs[1].bytes);
        $('loading').hidden = false;
        fetchRest();
      }
      return 0;
    },
  };
  Module.ztFirstFrame = function () {
    Module.ztFirstFrameAt = performance.now();
    mark('firstFrame')();
    $('loading').hidden = true;
    fetchRest();
    keepShell();
    applyPause();
  };
  window.addEventListener('error', function (e) {
    if (e.target && e.target.tagName === 'SCRIPT') trouble(offline);
  }, true);

  // The page and its small files into the cache too, once the game is up (the service
  // worker may have started after they were fetched).
  function keepShell() {
    if (!window.caches) return;
    caches.open(cacheName).then(function (c) {
      return c.addAll(['./', ztPage.js, 'manifest.webmanifest'].concat(ztPage.icons));
    }).catch(function () { /* as above */ });
  }

  // Paused while the tab is hidden, or while a phone is held sideways (a picture asks to turn
  // it): no frames and no sound. The store is copied to IndexedDB on the way out.
  var sideways = window.matchMedia('(orientation: landscape) and (pointer: coarse)');
  function applyPause() {
    var turn = sideways.matches && !window.ztTrouble;
    $('turn').hidden = !turn;
    var pause = document.visibilityState === 'hidden' || turn || !!window.ztTrouble;
    window.ztPaused = pause;
    if (Module.ztFirstFrameAt === undefined) return;
    if (pause) Module.pauseMainLoop(); else Module.resumeMainLoop();
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio) {
      if (pause && audio.state === 'running') audio.suspend();
      if (!pause && audio.state === 'suspended' && Module.ztAudioWoken) audio.resume();
    }
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.ztStoreWritten) Module.ztStoreWritten(true);
    applyPause();
  });
  window.addEventListener('pagehide', function () { if (Module.ztStoreWritten) Module.ztStoreWritten(true); });
  if (sideways.addEventListener) sideways.addEventListener('change', applyPause);
  else sideways.addListener(applyPause);
  window.addEventListener('resize', applyPause);
  // Sound starts on the first touch (SDL wakes it); only a sound woken so may come back after a pause.
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, function () { Module.ztAudioWoken = true; }, { capture: true, once: true });
  });
  applyPause();

  // Kept for later visits and for play without a network; the browser is asked to keep the
  // saved game even when space runs short.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('service worker: ' + e); });
  }
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then(function (granted) { Module.ztPersisted = granted; }, function () {});
  }

  var script = document.createElement('script');
  script.src = ztPage.js;
  document.body.appendChild(script);
})();
