// Installs the page's service worker (service-worker.js), which keeps the page's files for visits without a
// network. When a newer version of the page has been fetched, it takes over once the game has loaded, and the page
// reloads into it: no page runs with the files of two versions.
'use strict';

const QuarvexOffline = (() => {
  let loaded = false;
  let waiting = null;

  function handOver() {
    if (loaded && waiting) {
      waiting.postMessage('quarvex-take-over');
      waiting = null;
    }
  }

  function watch(worker) {
    const settle = () => {
      // With no page of an older version in control, the first version simply starts.
      if (worker.state === 'installed' && navigator.serviceWorker.controller) {
        waiting = worker;
        handOver();
      }
    };
    worker.addEventListener('statechange', settle);
    settle();
  }

  function start() {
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

  // The game has fetched everything it needs.
  function gameLoaded() {
    loaded = true;
    handOver();
  }

  return { start, gameLoaded };
})();
