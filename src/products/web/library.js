// SDL wakes its audio context on the first tap, click or key with emscripten's
// autoResumeAudioContext (browsers keep a page's sound suspended until the player touches
// it); this entry brings that function into the page.
mergeInto(LibraryManager.library, {
  zt_wake_audio__deps: ['$autoResumeAudioContext', '$listenOnce'],
  zt_wake_audio: function () {},
});
