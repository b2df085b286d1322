// What SDL's browser audio calls and the link does not bring by itself: it wakes its audio
// context on the first tap, click or key with autoResumeAudioContext (browsers keep a page's
// sound suspended until the player touches it), and fills the sound buffers through dynCall.
mergeInto(LibraryManager.library, {
  zt_wake_audio__deps: ['$autoResumeAudioContext', '$listenOnce', '$dynCall'],
  zt_wake_audio: function () {},
});
