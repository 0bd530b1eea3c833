// The page around the game: the program's arguments from the page's address, the saves kept
// in IndexedDB (read before the program starts, written back after each committed write, the
// game's next frame drawn only once that copy has completed),
// one line on screen when the browser refuses them, files the player keeps as downloads,
// and no scrolling, zooming, selecting or context menu while playing.
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  // Only these options come from the address, each a value the program checks itself; nothing
  // from the address names a file or a folder.
  const valueOptions = { level: '--level', seed: '--seed', lang: '--language', coins: '--coins', keys: '--keys',
                         now: '--now', adfill: '--ad-fill' };
  const flagOptions = { offline: '--offline', autoplay: '--autoplay' };
  const args = ['--data-dir', '/saves', '--size', Math.max(1, innerWidth) + 'x' + Math.max(1, innerHeight)];
  for (const [name, option] of Object.entries(valueOptions))
    if (params.has(name)) args.push(option, params.get(name));
  for (const [name, option] of Object.entries(flagOptions))
    if (params.has(name) && params.get(name) !== '0' && params.get(name) !== 'false') args.push(option);

  // The refused-store line (a private window, no quota) in the player's language: the
  // address's, else the browser's.
  const refused = {
    en: 'This browser cannot keep progress; the game plays on.',
    zh: '此浏览器无法保存进度，游戏照常进行。',
    ar: 'لا يستطيع هذا المتصفح حفظ التقدم، وتستمر اللعبة.',
    id: 'Browser ini tidak dapat menyimpan kemajuan; permainan tetap berjalan.',
    pt: 'Este navegador não guarda o progresso; o jogo continua.',
  };
  const names = { english: 'en', chinese: 'zh', arabic: 'ar', indonesian: 'id', portuguese: 'pt' };
  function language() {
    const asked = (params.get('lang') || navigator.language || 'en').toLowerCase();
    const code = names[asked] || asked.slice(0, 2);
    return refused[code] ? code : 'en';
  }
  function showNotice(text) {
    const notice = document.getElementById('notice');
    notice.textContent = text;
    notice.dir = language() === 'ar' ? 'rtl' : 'ltr';
    notice.style.display = 'block';
  }

  const page = { savesKept: false, syncs: 0, syncing: false, again: false, firstFrame: 0, longestSyncMs: 0,
                 framesShown: 0 };
  // The game's frame loop, waiting to draw until the copies it asked for have completed.
  let waiting = [];
  function wakeWaiting() {
    const wake = waiting;
    waiting = [];
    for (const w of wake) w();
  }
  function refuseSaves(why) {
    if (page.refused) return;
    page.refused = true;
    page.savesKept = false;
    console.warn('skylanes: saves are not kept: ' + why);
    showNotice(refused[language()]);
  }
  // One copy to IndexedDB at a time; a write during a copy gets another copy after it.
  function keepSaves() {
    if (!page.savesKept) return;
    if (page.syncing) { page.again = true; return; }
    page.syncing = true;
    const started = performance.now();
    page.copyStarted = started;
    FS.syncfs(false, function (error) {
      page.syncing = false;
      page.stuck = false;
      if (error) {
        page.again = false;
        refuseSaves(error);
        return wakeWaiting();
      }
      page.syncs++;
      page.longestSyncMs = Math.max(page.longestSyncMs, performance.now() - started);
      if (page.again) { page.again = false; return keepSaves(); }
      wakeWaiting();
    });
  }
  function savesInFlight() { return page.savesKept && !page.stuck && (page.syncing || page.again); }
  // A copy that hangs (IndexedDB stuck) does not stop the game for good: once the copy running
  // has taken 10 s, the game draws on, and frames wait for copies again once it has completed.
  function whenSavesKept(wake) {
    if (!savesInFlight()) return wake();
    waiting.push(wake);
    const check = function () {
      const at = waiting.indexOf(wake);
      if (at < 0) return;
      const running = performance.now() - page.copyStarted;
      if (running < 10000) return setTimeout(check, 10000 - running);
      waiting.splice(at, 1);
      page.stuck = true;
      console.warn('skylanes: IndexedDB has not kept the last write after 10 s; the game goes on meanwhile');
      wake();
    };
    setTimeout(check, 10000 - (performance.now() - page.copyStarted));
  }
  function offerFile(path) {
    const bytes = FS.readFile(path);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes]));
    link.download = path.split('/').pop();
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  }

  const canvas = document.getElementById('canvas');
  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart'])
    document.addEventListener(type, function (e) { e.preventDefault(); });
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
  // The canvas takes the keys (Esc, F9, F11, F12) from the first touch on; the same touch lets
  // the browser start the sound (SDL resumes its audio context then).
  canvas.addEventListener('pointerdown', function () { canvas.focus(); }, { once: true });

  window.Module = {
    canvas: canvas,
    arguments: args,
    skylanesPage: page,
    skylanesKeepSaves: keepSaves,
    skylanesSavesInFlight: savesInFlight,
    skylanesWhenSavesKept: whenSavesKept,
    skylanesOfferFile: offerFile,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    preRun: [function () {
      FS.mkdir('/saves');
      try {
        FS.mount(IDBFS, {}, '/saves');
      } catch (e) {
        return refuseSaves(e);
      }
      addRunDependency('saves');
      let done = false;
      const finish = function (error) {
        if (done) return;
        done = true;
        if (error) refuseSaves(error); else page.savesKept = true;
        removeRunDependency('saves');
      };
      try {
        FS.syncfs(true, finish);
      } catch (e) {
        finish(e);
      }
    }],
    onAbort: function (what) { showNotice('Skylanes stopped: ' + what); },
  };
})();
