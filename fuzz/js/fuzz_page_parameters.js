// The page's address parameters (web/page/parameters.js, with the editor's ?edit=): any
// query gives a command line of strings or a reason, and a demo it names stays inside
// the packaged data folder.
'use strict';
const { run, textOf } = require('./page_sandbox');

const Files = ['web/page/parameters.js', 'web/page/editor.js'];
const DataFolder = '/data';

function fail(what, search, result) {
  throw new Error(what + ' for ' + JSON.stringify(search) + ': ' + JSON.stringify(result));
}

module.exports.fuzz = (data) => {
  const search = textOf(data);
  const page = run(Files).window.WendlePage;
  for (const muted of [false, true]) {
    const result = page.parameters.commandLineOf(search, muted);
    if (result.error !== undefined) {
      if (typeof result.error !== 'string' || result.error === '' || result.args !== undefined) fail('a bad reason', search, result);
      continue;
    }
    const args = result.args;
    if (!Array.isArray(args) || !args.every((arg) => typeof arg === 'string')) fail('no command line', search, result);
    if (args[0] !== '--data' || args[1] !== DataFolder) fail('another data folder', search, result);
    args.forEach((arg, at) => {
      if (arg !== '--demo') return;
      const demo = args[at + 1];
      if (typeof demo !== 'string' || !demo.startsWith(DataFolder + '/')) fail('a demo outside the data folder', search, result);
      const parts = demo.slice(DataFolder.length + 1).split('/');
      if (parts.some((part) => part === '..' || part === '.' || part === '')) {
        fail('a demo outside the data folder', search, result);
      }
    });
  }
};
