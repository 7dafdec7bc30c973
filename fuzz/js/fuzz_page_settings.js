// The stored settings reader (web/page/settings.js): whatever localStorage holds, the page
// starts with settings of the right types, and a change is kept and read back.
'use strict';
const { MemoryStorage, run, textOf } = require('./page_sandbox');

const StorageKey = 'wendle.settings';
// Beyond the page's own checks (settings.Checks): every gamepad button's key is a key.
const keyValues = (value) => Object.values(value).every((key) => typeof key === 'string' && key !== '');

module.exports.fuzz = (data) => {
  const text = textOf(data);
  const storage = new MemoryStorage([[StorageKey, text]], data.length > 0 && data[data.length - 1] === 0xff);
  const settings = run(['web/page/kept_record.js', 'web/page/settings.js'], { storage }).window.WendlePage.settings;
  const checks = settings.Checks;
  for (const [name, check] of Object.entries(checks)) {
    if (!check(settings.get(name)) || (name === 'gamepad' && !keyValues(settings.get(name)))) {
      throw new Error('the setting ' + name + ' is ' + JSON.stringify(settings.get(name)) + ' for ' + JSON.stringify(text));
    }
  }
  if (storage.refusing) return;
  settings.set('muted', !settings.get('muted'));
  const again = run(['web/page/kept_record.js', 'web/page/settings.js'], { storage }).window.WendlePage.settings;
  for (const name of Object.keys(checks)) {
    if (JSON.stringify(again.get(name)) !== JSON.stringify(settings.get(name))) {
      throw new Error('the setting ' + name + ' changed on the way back for ' + JSON.stringify(text));
    }
  }
};
