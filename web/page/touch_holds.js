// The touch controls held at once. The game's typematic repeats only the key pressed
// last, so when that control lets go while others are still held, the one held latest
// is pressed again and repeats: a thumb on a direction keeps the figure going through
// a tap on Jump.
(function (page) {
  const held = [];  // { key, code }, the latest last

  const indexOf = (code) => held.findIndex((entry) => entry.code === code);

  function hold(key, code) {
    if (indexOf(code) >= 0) return;
    held.push({ key, code });
    page.keys.press(key, code);
  }

  // Lets go of the control of `code`; handOver says whether the one held before it takes
  // the repeat again (not when the same finger slides straight onto another control).
  function letGo(code, handOver = true) {
    const at = indexOf(code);
    if (at < 0) return;
    const [entry] = held.splice(at, 1);
    page.keys.release(entry.key, entry.code);
    if (handOver && at === held.length && held.length > 0) {
      const latest = held[held.length - 1];
      page.keys.press(latest.key, latest.code);
    }
  }

  // One finger goes from one control to another without lifting.
  function slide(fromCode, key, code) {
    letGo(fromCode, false);
    hold(key, code);
  }

  page.touchHolds = { hold, letGo, slide };
})(window.WendlePage);
