// What SDL's browser audio calls and the link does not bring by itself: it wakes its audio
// context on the first tap, click or key with autoResumeAudioContext (browsers keep a page's
// sound suspended until the player touches it), and fills the sound buffers through dynCall.
mergeInto(LibraryManager.library, {
  zt_wake_audio__deps: ['$autoResumeAudioContext', '$listenOnce', '$dynCall'],
  zt_wake_audio: function () {},

  // SDL sizes the canvas's backing store as the page's size times this. The game's art is
  // drawn for a 720 x 1280 view: past the density at which the letterboxed view holds that
  // many pixels a sharper screen only costs fill, so the ratio stops there.
  // Drawing in software (no WebGL), SDL's picture is the page's size in page pixels.
  emscripten_get_device_pixel_ratio: function () {
    if (Module.ztSoftware) return 1;
    var dpr = window.devicePixelRatio || 1;
    var w = window.innerWidth, h = window.innerHeight;
    if (!(w > 0 && h > 0)) return dpr;
    var cssPerGamePixel = Math.min(w / 720, h / 1280);
    return Math.min(dpr, 1 / cssPerGamePixel);
  },

  // SDL's thread code names these; a page without threads has none of them, and SDL never
  // reaches them there (no thread of its own starts), so each only answers that it cannot.
  pthread_getschedparam: function () { return {{{ cDefine('ENOSYS') }}}; },
  pthread_setschedparam: function () { return {{{ cDefine('ENOSYS') }}}; },
  sched_get_priority_max: function () { return 0; },
  sched_get_priority_min: function () { return 0; },
  sem_timedwait__deps: ['$setErrNo'],
  sem_timedwait: function () { setErrNo({{{ cDefine('ETIMEDOUT') }}}); return -1; },
});
