// ?ghost=1 in headless Chromium: level 5's figure stands at its start while the level
// demo's ghost runs on; paused, the page's layer over the canvas holds the ghost's two
// rings, white next to its box and black outside, where the state's ghost stands, and
// the program's screen() is still the desktop's --screen; without the parameter there is
// no layer and no ghost in the state.
// Usage: node page_ghost_test.js SITE_DIR WENDLE_BINARY SOURCE_DIR DRIVER_DIR
'use strict';
const common = require('./browser_common');

const {assert, fs, path, work, openPage, rectOf, run, type} = common;
const WaitMs = 30000;
const waitFor = (page, fn, arg) => common.waitFor(page, fn, arg, WaitMs);

// At 20 frames a second the demo's figure takes some 25 seconds over level 5.
const Query = '?mute=1&fps=20&warp=5';
const StartKeys = ['1', '1', 'n'];

// The ghost layer's drawn pixels against the state's ghost: its rings' bounds (as the
// figure's box lies, 11 x 6 or 6 x 11, and two pixels round it) and the colours met.
const layerMatchesState = () => {
    const state = window.wendle.state();
    const layer = document.getElementById('ghost');
    if (!state || !state.ghost || !layer) return false;
    const {data, width, height} = layer.getContext('2d').getImageData(0, 0, layer.width, layer.height);
    let left = width, top = height, right = -1, bottom = -1;
    const colours = new Set();
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            const at = 4 * (y * width + x);
            if (data[at + 3] === 0) continue;
            colours.add(data[at] + ',' + data[at + 1] + ',' + data[at + 2] + ',' + data[at + 3]);
            left = Math.min(left, x);
            right = Math.max(right, x);
            top = Math.min(top, y);
            bottom = Math.max(bottom, y);
        }
    }
    const size = [right - left + 1, bottom - top + 1].join('x');
    const inside = data[4 * ((top + 3) * width + left + 3) + 3];
    return left === Math.round(state.ghost.x) - 2 && top === Math.round(state.ghost.y) - 2 &&
        (size === '15x10' || size === '10x15') && colours.size === 2 && colours.has('255,255,255,255') &&
        colours.has('0,0,0,255') && inside === 0;
};

run('page_ghost_test', async ({browser, address, errors}) => {
    const demo = path.join(work, 'start.demo');
    fs.writeFileSync(demo, StartKeys.join(' ') + '\n');
    const standing = common.nativeScreenOf(demo, ['--warp', '5']);

    const page = await openPage(browser, address, Query + '&ghost=1', errors);
    await common.titleShown(page, WaitMs);
    await type(page, StartKeys);
    await common.expectPicture(page, standing, 'level 5 at its start');
    await waitFor(page, () => {
        const s = window.wendle.state();
        return s && s.ghost && s.frame > 20;
    });
    await page.keyboard.press('Pause');
    await waitFor(page, () => window.wendle.state().paused === true);
    await waitFor(page, layerMatchesState);
    const state = await page.evaluate(() => window.wendle.state());
    assert.notDeepStrictEqual(
        [state.ghost.x, state.ghost.y], [state.run.figureX, state.run.figureY],
        'the ghost has not left the standing figure');
    assert.ok(!('assisted' in state), 'a ghost made the run assisted');
    await common.expectPicture(page, standing, 'the screen under the ghost');
    assert.deepStrictEqual(
        await rectOf(page, '#ghost'), await rectOf(page, '#screen'), 'the layer is not over the picture');
    await page.close();

    const plain = await openPage(browser, address, Query, errors);
    await common.titleShown(plain, WaitMs);
    await type(plain, StartKeys);
    await common.expectPicture(plain, standing, 'level 5 at its start without a ghost');
    await waitFor(plain, () => window.wendle.state().frame > 20);
    assert.ok(!(await plain.evaluate(() => 'ghost' in window.wendle.state())), 'a state without ?ghost has a ghost');
    assert.ok(!(await plain.evaluate(() => document.getElementById('ghost'))), 'a page without ?ghost has a layer');
    await plain.close();
    console.log('?ghost=1 draws the ghost on a layer over the canvas; screen() stays the desktop\'s');
});
