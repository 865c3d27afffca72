// Starts the game in the page: the languages it is to speak, the box Qt draws its screen in, at least as large as
// the puzzle window once the game knows its size, the accessible twin (twin.js) and the service worker (offline.js),
// the frames of its dialogs (dialog-frames.js) and the page's words once the game has ended.
"use strict";

const QuarvexPage = (() => {
  const stage = {
    loading: document.getElementById("loading"),
    game: document.getElementById("game"),
    screen: document.getElementById("screen"),
    shadow: document.getElementById("shadow"),
    frames: document.getElementById("frames"),
    ended: document.getElementById("ended"),
  };

  // The margin the screen keeps around the puzzle window, in CSS pixels, when the browser is smaller.
  const margin = 48;

  // ?lang=xx first, then the browser's languages, as the LANGUAGE list the game reads (de-AT becomes de_AT).
  function languages() {
    const wanted = [];
    const asked = new URLSearchParams(location.search).get("lang");
    if (asked) wanted.push(asked);
    wanted.push(...(navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language]));
    return wanted.filter(Boolean).map((tag) => tag.replace(/-/g, "_"));
  }

  function start() {
    const wanted = languages();
    document.documentElement.lang = (wanted[0] || "en").replace(/_/g, "-");
    // Alt pressed and let go alone stays with the game, as Chromium leaves it: Firefox would show its own menu bar,
    // and the letter after it would open that bar's menu instead of reaching the game (F10 still shows that bar).
    stage.screen.addEventListener("keyup", (event) => {
      if (event.key === "Alt") event.preventDefault();
    }, true);
    const twin = document.getElementById("twin");
    // The game's module holds the twin's way back into the game once it runs.
    window.quarvexTwin = new QuarvexTwin(twin, stage.screen, {
      press: (id) => module.quarvexTwinPress(id),
      focus: (id) => module.quarvexTwinFocus(id),
    });
    const frames = new QuarvexDialogFrames(stage.frames, (id) => module.quarvexDialogClose(id));
    const module = {
      qtContainerElements: [stage.screen],
      // Qt's points at the desktop's 96 dots per inch, so the captions have the desktop's sizes.
      qtFontDpi: 96,
      preRun: [(module) => {
        module.ENV.LANGUAGE = wanted.join(":");
        module.ENV.LANG = (wanted[0] || "en") + ".UTF-8";
      }],
      // Where the puzzle window is on the screen: its edge and shadow go there, and the screen stays at least as
      // large as the window, with a margin for the dialogs around it.
      quarvexWindowPlaced(x, y, width, height) {
        stage.game.style.minWidth = width + 2 * margin + "px";
        stage.game.style.minHeight = height + 2 * margin + "px";
        Object.assign(stage.shadow.style, { left: x + "px", top: y + "px", width: width + "px", height: height + "px" });
        stage.loading.hidden = true;
        stage.shadow.hidden = false;
        // Qt reads its screen's new size once the game's call has returned.
        setTimeout(() => module.qtResizeAllScreens(null));
        QuarvexOffline.gameLoaded();
      },
      quarvexDialogTitleHeight: frames.titleHeight,
      quarvexDialogPlaced: (...where) => frames.placed(...where),
      quarvexDialogClosed: (id) => frames.closed(id),
      quarvexEnded(text, again) {
        stage.game.hidden = true;
        twin.hidden = true;
        stage.shadow.hidden = true;
        document.getElementById("ended-text").textContent = text;
        const button = document.getElementById("again");
        button.textContent = again;
        button.onclick = () => location.reload();
        stage.ended.hidden = false;
        button.focus();
      },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    };
    createQtAppInstance(module);
  }

  return { start };
})();
