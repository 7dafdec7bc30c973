// Colour assist in the page: ?colours=assist (or the Settings panel's choice, from the
// next start) shows the same palette indices as without, in the colours the desktop's
// --colour-assist --screen picture gives them; the canvas shows exactly those colours,
// pixel for pixel, and lava's entries differ from the game's own red.
// Usage: node browser_colour_assist_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const { assert, fs, path, work, sleep, nativeScreenOf, openPage, expectPicture, titleShown, type, run } =
  require('./browser_common');

const Keys = ['1', '1', 'n'];  // the first level in play: lava and grass on the screen
const LavaEntries = [4, 12];
const CanvasWaitMs = 5000;

function desktopPicture(options) {
  const file = path.join(work, 'play.demo');
  fs.writeFileSync(file, Keys.join(' ') + '\n');
  return nativeScreenOf(file, options);
}

const entryOf = (palette, index) => palette.slice(6 * index, 6 * index + 6);

// The picture in RGB, as hex, from the palette: what a screen should show.
function shownColours(picture) {
  const pixels = Buffer.from(picture.pixels, 'hex');
  return Array.from(pixels, (index) => entryOf(picture.palette, index)).join('');
}

// The canvas read back at the middle of each game pixel (it is enlarged by whole factors).
const canvasColours = (page, width, height) => page.evaluate(async (width, height) => {
  const canvas = await window.wendle.canvasPixels();
  const factorX = canvas.width / width;
  const factorY = canvas.height / height;
  const data = canvas.data;
  const out = [];
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      const at = 4 * ((y * factorY + Math.floor(factorY / 2)) * canvas.width + x * factorX + Math.floor(factorX / 2));
      for (let c = 0; c < 3; c += 1) out.push(data[at + c].toString(16).padStart(2, '0'));
    }
  }
  return out.join('');
}, width, height);

async function expectShown(page, expected, what) {
  await expectPicture(page, expected, what);
  const screen = await page.evaluate(() => window.wendle.screen().palette);
  assert.strictEqual(screen, expected.palette, what + ': screen()\'s palette is not the desktop\'s');
  const colours = shownColours(expected);
  let canvas = '';
  for (let waited = 0; waited < CanvasWaitMs && canvas !== colours; waited += 100) {
    canvas = await canvasColours(page, expected.width, expected.height);
    if (canvas !== colours) await sleep(100);
  }
  assert.ok(canvas === colours, what + ': the canvas shows other colours than the desktop\'s picture');
}

async function played(browser, address, query, errors) {
  const page = await openPage(browser, address, query, errors);
  await titleShown(page);
  await type(page, Keys);
  return page;
}

run('browser_colour_assist', async ({ browser, address, errors, figures }) => {
  const plain = desktopPicture([]);
  const assisted = desktopPicture(['--colour-assist']);
  assert.strictEqual(assisted.pixels, plain.pixels, 'colour assist changed the indices');
  for (const index of LavaEntries) {
    assert.notStrictEqual(entryOf(assisted.palette, index), entryOf(plain.palette, index), 'entry ' + index);
  }
  let page = await played(browser, address, '?mute=1&colours=assist', errors);
  await expectShown(page, assisted, '?colours=assist');
  await page.close();
  page = await played(browser, address, '?mute=1', errors);
  await expectShown(page, plain, 'by default');
  await page.click('#settings-open');
  await page.click('#set-colours');
  await page.click('#settings-close');
  await page.reload();
  await titleShown(page);
  await type(page, Keys);
  await expectShown(page, assisted, 'the setting, after a reload');
  await page.evaluate(() => localStorage.clear());
  await page.close();
  figures.push('lava shown as #' + entryOf(assisted.palette, 4) + ' and #' + entryOf(assisted.palette, 12) +
               ', pixel for pixel as the desktop\'s picture');
});
