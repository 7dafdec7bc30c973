// Reads the program's screen files: an 8-bit indexed PNG without interlacing.
'use strict';
const fs = require('fs');
const zlib = require('zlib');
const assert = require('assert');

// { width, height, palette (hex of the PLTE bytes), pixels (hex of the indices, row by row) }
function pictureOf(file) {
  const bytes = fs.readFileSync(file);
  let at = 8;
  const chunks = {};
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IDAT') data.push(body); else chunks[type] = body;
    at += 12 + length;
  }
  const width = chunks.IHDR.readUInt32BE(0);
  const height = chunks.IHDR.readUInt32BE(4);
  assert.deepStrictEqual([chunks.IHDR[8], chunks.IHDR[9], chunks.IHDR[12]], [8, 3, 0], file + ': not 8-bit indexed');
  const raw = zlib.inflateSync(Buffer.concat(data));
  const rows = [];
  for (let y = 0, stride = width + 1; y < height; y += 1) {
    const row = raw.subarray(y * stride, (y + 1) * stride);
    const filter = row[0];
    const pixels = Buffer.from(row.subarray(1));
    if (filter === 1) for (let x = 1; x < width; x += 1) pixels[x] = (pixels[x] + pixels[x - 1]) & 0xff;
    else if (filter === 2 && y > 0) for (let x = 0; x < width; x += 1) pixels[x] = (pixels[x] + rows[y - 1][x]) & 0xff;
    else if (filter !== 0) throw new Error(file + ': row filter ' + filter + ' is not read here');
    rows.push(pixels);
  }
  return { width, height, palette: chunks.PLTE.toString('hex'), pixels: Buffer.concat(rows).toString('hex') };
}


module.exports = { pictureOf };
