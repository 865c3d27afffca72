// Installs the page's service worker (service-worker.js), which keeps the page's files for visits without a
// network, once the game has drawn its window: the worker's install fetches every file again to keep it, which
// would otherwise hold back the window's first picture. When a newer version of the page has been fetched, it
// takes over, and the page reloads into it: no page runs with the files of two versions.
'use strict';

const QuarvexOffline = (() => {
  let loaded = false;

  function watch(worker) {
    const settle = () => {
      // With no page of an older version in control, the first version simply starts.
      if (worker.state === 'installed' && navigator.serviceWorker.controller)
        worker.postMessage('quarvex-take-over');
    };
    worker.addEventListener('statechange', settle);
    settle();
  }

  function register() {
    if (!('serviceWorker' in navigator))
      return;
    const controlled = Boolean(navigator.serviceWorker.controller);
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (controlled)
        location.reload();
    });
    navigator.serviceWorker.register('service-worker.js').then((registration) => {
      if (registration.waiting)
        watch(registration.waiting);
      if (registration.installing)
        watch(registration.installing);
      registration.addEventListener('updatefound', () => watch(registration.installing));
    }, (error) => console.warn(`Quarvex will need the network next time: ${error}`));
  }

  // The game has fetched everything it needs and is about to draw its window: the worker comes a frame after that.
  function gameLoaded() {
    if (loaded)
      return;
    loaded = true;
    requestAnimationFrame(() => requestAnimationFrame(register));
  }

  return { gameLoaded };
})();
