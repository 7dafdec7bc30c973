// web/serve.js's reading of a request (web/site_path.js): any address names a file
// inside the site or is refused with 400 or 403, and any Accept-Encoding header answers
// yes or no for each encoding.
'use strict';
const path = require('path');
const { siteFileOf, accepted } = require('../../web/site_path');
const { textOf } = require('./page_sandbox');

const Site = '/srv/wendle/site';

module.exports.fuzz = (data) => {
  const text = textOf(data);
  const found = siteFileOf(Site, text);
  if (found.file !== undefined) {
    const inside = path.relative(Site, found.file);
    if (found.status !== undefined || inside === '' || inside.split(path.sep)[0] === '..' || path.isAbsolute(inside)) {
      throw new Error(JSON.stringify(text) + ' names ' + JSON.stringify(found));
    }
  } else if (![400, 403].includes(found.status) || typeof found.reason !== 'string') {
    throw new Error(JSON.stringify(text) + ' is answered ' + JSON.stringify(found));
  }
  const takes = accepted(text);
  for (const encoding of ['br', 'gzip', 'identity', '__proto__', 'constructor']) {
    if (typeof takes(encoding) !== 'boolean') throw new Error(JSON.stringify(text) + ' takes ' + encoding + ' as neither');
  }
};
