// The page starts: its controls at once, then the program (in its worker, or on this
// thread, where the glue inside wendle.js connects it to the canvas, the sound and the messages).
(function (page) {
  const element = (id) => document.getElementById(id);

  function startButtons() {
    // A clicked button outside the settings panel must not keep the focus: the game's
    // Space and Enter would press it again.
    document.addEventListener('click', (event) => {
      const button = event.target.closest('button');
      if (button && !button.closest('#settings')) button.blur();
    });
    element('touch-toggle').addEventListener('click', () => {
      page.settings.set('touch', page.layout.touchWanted() ? 'off' : 'on');
    });
    // The full screen button says what a press of it does now.
    document.addEventListener('fullscreenchange', () => {
      element('fullscreen').textContent = document.fullscreenElement ? 'Exit full screen' : 'Full screen';
    });
  }

  page.layout.start();
  page.touch.start();
  page.settingsPanel.start();
  page.pause.start();
  startButtons();
  page.gamepad.start();

  const commandLine = page.parameters.commandLineOf(window.location.search, page.settings.get('muted'),
                                                      page.settings);
  const module = window.Module = window.Module || {};
  if (commandLine.error) {
    page.messages.loadingDone();
    page.messages.show(commandLine.error, 'error');
  } else {
    module.arguments = commandLine.args;
    // ?edit= starts the level editor (editor.js) instead of the game.
    (page.editor.wanted() ? page.editor : page.loader).start(module);
  }
  page.loader.keepOffline();
})(window.WendlePage);
