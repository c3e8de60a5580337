// What the game's C++ calls in the page; the page (pre.js) sets the hooks, node leaves them unset.
mergeInto(LibraryManager.library, {
  // Linked into every program, so it brings in what SDL's audio asks for by name at run time.
  wonderwar_storage_committed__deps: ['$autoResumeAudioContext', '$dynCall'],
  wonderwar_storage_committed: function () {
    if (Module['wonderwarStorageCommitted']) Module['wonderwarStorageCommitted']();
  },

  // The type of the exception being handled, which this emscripten's JavaScript exception
  // support leaves out; null when none is.
  __cxa_current_exception_type__deps: ['$exceptionCaught', '$CatchInfo'],
  __cxa_current_exception_type: function () {
    if (!exceptionCaught.length) return 0;
    return exceptionCaught[exceptionCaught.length - 1].get_exception_info().get_type();
  },
});
