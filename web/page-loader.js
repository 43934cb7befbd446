// Starts the game on the page: checks for WebGL2, downloads the wasm and the data file
// with a progress bar, then hands them to shelter.js. Also the page's side of the game:
// the safe area, the page being hidden, the first touch that unlocks sound, the offline
// worker.
(function () {
  'use strict';
  var screen = document.getElementById('screen');
  var fill = document.getElementById('fill');
  var status = document.getElementById('status');
  var canvas = document.getElementById('canvas');

  function say(text) { status.textContent = text; }
  function fail(text) {
    document.getElementById('bar').classList.add('hidden');
    screen.classList.remove('hidden');
    say(text);
  }

  function hasWebGl2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      return false;
    }
  }
  if (!hasWebGl2()) {
    fail('这个浏览器不支持 WebGL2，游戏无法运行。请换用新版的 Chrome、Edge、Firefox 或 Safari，或者在设置里打开硬件加速。');
    window.shelterPage = { error: 'webgl2' };
    return;
  }

  // left, top, right, bottom in CSS pixels, as CSS env(safe-area-inset-*) gives them.
  function safeArea() {
    var style = getComputedStyle(document.getElementById('safe'));
    return [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom].map(function (v) {
      return parseFloat(v) || 0;
    });
  }

  var params = new URLSearchParams(location.search);
  var args = ['--data-dir', '/data', '--screen', Math.round(innerWidth) + 'x' + Math.round(innerHeight)];
  // A fixed seed makes a run repeatable (the page tests pass one).
  if (/^\d+$/.test(params.get('seed') || '')) args.push('--seed', params.get('seed'));
  // ?autoplay: the game plays itself, as `shelter --autoplay` does in a window.
  if (params.has('autoplay')) args.push('--autoplay');

  var Module = window.Module = {
    canvas: canvas,
    arguments: args,
    safeArea: safeArea(),
    firstFrame: 0,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function () {},
    onGameEnded: function (code, error) {
      if (code !== 0) fail('游戏出错了，请刷新页面重试。' + (error ? '（' + error + '）' : ''));
    },
    onAbort: function (what) { fail('游戏出错了，请刷新页面重试。（' + what + '）'); }
  };
  addEventListener('resize', function () { Module.safeArea = safeArea(); });

  // The first frame drawn hides the loading screen.
  var raf = requestAnimationFrame;
  function watchFirstFrame() {
    var drawn = false;
    try {
      drawn = !!(Module.dataReady && Module.shelterState && Module.shelterState());
    } catch (e) {
      // The runtime is still starting.
    }
    if (drawn) {
      Module.firstFrame = performance.now();
      screen.classList.add('hidden');
      return;
    }
    raf(watchFirstFrame);
  }

  // Sound may only start after the player touches the page; SDL's audio context is made
  // earlier, so the first touch, click or key resumes it.
  function unlockSound() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (name) {
    addEventListener(name, unlockSound, { capture: true, passive: true });
  });

  // Hidden: the game hears focus loss (it saves and mutes), the loop stops, and the data
  // folder goes to IndexedDB before the browser may end the page.
  function visibility() {
    if (!Module._shelter_page_visible) return;
    var visible = document.visibilityState === 'visible';
    Module._shelter_page_visible(visible ? 1 : 0);
    if (!visible && Module.syncData) Module.syncData();
  }
  document.addEventListener('visibilitychange', visibility);
  addEventListener('pagehide', function () { if (Module.syncData) Module.syncData(); });

  // Downloads with progress: the wasm and the data file make up nearly all of the bytes.
  var files = { 'shelter.wasm': null, 'shelter.data': null };
  var sizes = {};
  var got = {};
  function progress() {
    var total = 0, have = 0;
    Object.keys(files).forEach(function (f) { total += sizes[f] || 0; have += got[f] || 0; });
    var share = total ? have / total : 0;
    fill.style.width = Math.round(share * 100) + '%';
    say('正在加载…… ' + Math.round(share * 100) + '%');
  }
  function download(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status);
      sizes[name] = +response.headers.get('Content-Length') || 0;
      if (!response.body || !response.body.getReader) return response.arrayBuffer();
      var reader = response.body.getReader();
      var parts = [];
      got[name] = 0;
      function pump() {
        return reader.read().then(function (step) {
          if (step.done) {
            var whole = new Uint8Array(got[name]);
            var at = 0;
            parts.forEach(function (p) { whole.set(p, at); at += p.length; });
            return whole.buffer;
          }
          parts.push(step.value);
          got[name] += step.value.length;
          progress();
          return pump();
        });
      }
      return pump();
    });
  }
  Promise.all(Object.keys(files).map(function (name) {
    return download(name).then(function (buffer) { files[name] = buffer; });
  })).then(function () {
    Module.wasmBinary = files['shelter.wasm'];
    Module.getPreloadedPackage = function (name) {
      var data = files['shelter.data'];
      files['shelter.data'] = null;
      return data;
    };
    say('正在启动……');
    var script = document.createElement('script');
    script.src = 'shelter.js';
    script.onerror = function () { fail('游戏文件加载失败，请检查网络后刷新页面。'); };
    document.body.appendChild(script);
    raf(watchFirstFrame);
  }).catch(function (e) {
    fail('游戏文件加载失败，请检查网络后刷新页面。（' + e.message + '）');
  });

  if ('serviceWorker' in navigator && !params.has('nosw')) {
    navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('No offline copy: ' + e); });
  }
})();
