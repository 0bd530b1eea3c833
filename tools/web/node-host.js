// Under node (the tests) the machine's files are at /host in the program's file system, so a
// touch script on disk can be played headless (run it from its own folder: skylanes.data is
// found there). In a page this does nothing.
if (typeof process === 'object' && process.versions && process.versions.node) {
  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    FS.mkdir('/host');
    FS.mount(NODEFS, { root: '/' }, '/host');
  });
}
