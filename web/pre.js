// Runs inside the game's module before main: the saved progress in the browser's storage, where
// the data package and SDL are to be found, and the mirror of the progress kept up to date.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var saveFolder = '/wonderwar-save';
  ENV['SDL_VIDEODRIVER'] = 'emscripten';
  ENV['WONDERWAR_ASSETS'] = '/wonderwar/assets';
  ENV['WONDERWAR_GENERATED_ASSETS'] = '/wonderwar/generated';
  ENV['WONDERWAR_DATA_DIR'] = saveFolder;
  FS.mkdir(saveFolder);
  FS.mount(IDBFS, {}, saveFolder);

  // One copy into the browser's storage at a time; writes during a copy ask for one more.
  var copying = false;
  var wanted = false;
  function copy() {
    if (copying) {
      wanted = true;
      return;
    }
    copying = true;
    wanted = false;
    if (Module['onProgressCopying']) Module['onProgressCopying'](true);
    FS.syncfs(false, function (error) {
      copying = false;
      if (!wanted && Module['onProgressCopying']) Module['onProgressCopying'](false);
      if (error) console.error('wonderwar: the progress could not be saved in the browser: ' + error);
      if (wanted) copy();
      else if (Module['onProgressSaved']) Module['onProgressSaved'](!error);
    });
  }
  Module['wonderwarStorageCommitted'] = copy;
  // A page being hidden may be closed without another word.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') copy();
  });
  window.addEventListener('pagehide', copy);

  addRunDependency('wonderwar-save');
  FS.syncfs(true, function (error) {
    if (error) console.error('wonderwar: the saved progress could not be read from the browser: ' + error);
    if (Module['onProgressLoaded']) {
      var sizes = {};
      FS.readdir(saveFolder).forEach(function (name) {
        if (name !== '.' && name !== '..') sizes[name] = FS.stat(saveFolder + '/' + name).size;
      });
      Module['onProgressLoaded'](sizes);
    }
    removeRunDependency('wonderwar-save');
  });
});
