// The test hook, window.wendle: the state file's object, the screen's palette indices and
// the sound's figures; null (never an exception) until the program is ready.
(function (page) {
  const glue = () => page.glue || null;
  const ask = (name, fallback) => () => {
    const g = glue();
    if (!g || !g.ready()) return fallback;
    return g[name]();
  };
  window.wendle = {
    state: ask('state', null),
    screen: ask('screen', null),
    // The canvas's own pixels (a promise of { width, height, data }): the worker that
    // draws them is asked where it has the canvas.
    canvasPixels: () => (glue() && glue().ready() ? glue().canvasPixels() : Promise.resolve(null)),
    audio: () => (glue() ? glue().audio() : { state: 'none', muted: false, samplesPlayed: 0, samplesRendered: 0, underruns: 0 }),
    ended: () => (glue() ? glue().ended() : null),
    firstDrawMs: () => (glue() ? glue().firstDrawMs() : null),
    // When the canvas was last updated (performance.now(), the latest last), up to 32 times.
    recentDrawsMs: () => (glue() ? glue().recentDrawsMs() : []),
    // Every keystroke the keys gave so far, in hex, space separated.
    keystrokes: ask('keystrokes', null),
  };
})(window.WendlePage);
