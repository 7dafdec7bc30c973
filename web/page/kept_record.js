// A set of named values the page keeps in localStorage as JSON text (the settings, the
// best runs). What is there but is no such set is set aside with a note in the console,
// never a stop: the page starts as it would with nothing kept.
(function (page) {
  'use strict';

  const ShownLength = 40;  // of a value quoted in a note
  const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);
  const shown = (value) => String(JSON.stringify(value)).slice(0, ShownLength);

  // The record under `key`, or {}. `what` names it in the notes ("the kept settings"),
  // `setAside` writes a note, `unreadable` ends the note when the storage refuses to be
  // read, and text longer than `maxLength` is set aside unread.
  function read(key, { what, setAside, unreadable, maxLength = Infinity }) {
    let text = null;
    try {
      text = window.localStorage.getItem(key);
    } catch (error) {
      console.info('wendle: ' + what + ' could not be read, ' + unreadable + ': ' + error);
      return {};
    }
    if (text === null) return {};
    if (text.length > maxLength) {
      setAside(what + ', longer than the ' + maxLength + ' characters they may be');
      return {};
    }
    let raw = null;
    try {
      raw = JSON.parse(text);
    } catch (error) {
      setAside(what + ', which are not JSON (' + error.message + ')');
      return {};
    }
    if (isRecord(raw)) return raw;
    setAside(what + ', ' + shown(raw) + ', which are not a set of named values');
    return {};
  }

  page.keptRecord = { read, isRecord, shown };
})(window.WendlePage);
