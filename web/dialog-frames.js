// The frames of the game's dialogs, drawn by the page where Qt would draw a title bar of its own look inside the
// canvas: the dialog's edge and shadow, and over its top edge a title bar with its title and a close button. The
// game says where each dialog is (ui/shared/WebDialogFrame.cpp); the inside stays Qt's, and takes the clicks.
'use strict';

class QuarvexDialogFrames {
  // root: the element over the game's screen, in the screen's coordinates; close(id): the dialog's own close.
  constructor(root, close) {
    this.root = root;
    this.close = close;
    this.frames = new Map();
  }

  // The title bar's height in CSS pixels, which the game leaves free above the dialog (page.css: .dialog-title).
  get titleHeight() {
    return 26;
  }

  placed(id, x, y, width, height, title) {
    let frame = this.frames.get(id);
    if (!frame) {
      frame = this.frame(id);
      this.frames.set(id, frame);
      this.root.append(frame);
    }
    Object.assign(frame.style, { left: x + 'px', top: y - this.titleHeight + 'px', width: width + 'px',
                                 height: height + this.titleHeight + 'px' });
    if (frame.title_.textContent !== title)
      frame.title_.textContent = title;
  }

  closed(id) {
    const frame = this.frames.get(id);
    if (frame) {
      frame.remove();
      this.frames.delete(id);
    }
  }

  // The twin presents the dialog and its title to screen readers: the frame is for the eye only. Its close button
  // takes no focus, so the keys stay with the game.
  frame(id) {
    const frame = document.createElement('div');
    frame.className = 'dialog-frame';
    frame.setAttribute('aria-hidden', 'true');
    const bar = document.createElement('div');
    bar.className = 'dialog-title';
    bar.style.height = this.titleHeight + 'px';
    frame.title_ = document.createElement('span');
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'dialog-close';
    close.tabIndex = -1;
    bar.append(frame.title_, close);
    frame.append(bar);
    // Nothing pressed on the title bar reaches the game behind it.
    for (const type of ['pointerdown', 'pointerup', 'mousedown', 'mouseup', 'click', 'dblclick', 'wheel',
                        'contextmenu']) {
      bar.addEventListener(type, (event) => {
        event.stopPropagation();
        if (type !== 'wheel')
          event.preventDefault();
        if (type === 'click' && event.target === close)
          this.close(id);
      });
    }
    return frame;
  }
}
