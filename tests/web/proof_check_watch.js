// What a proof check does to the page's main thread, watched from inside the page: the
// long tasks (PerformanceObserver 'longtask'), the check's span (from the program's first
// turn, when the glue is ready, to the verdict's event), how late each click and key
// reached its handler, and when the settings panel opened and closed. Shared by the
// proof-check test and its benchmark.
'use strict';

// Installs the watch in every document `page` opens; call before the page's goto.
function watchChecks(page) {
  return page.evaluateOnNewDocument(() => {
    const watch = { longTasks: [], from: null, verdictAt: null, verdict: null, answers: [], panel: [] };
    window.proofCheckWatch = watch;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) watch.longTasks.push({ start: entry.startTime, duration: entry.duration });
    }).observe({ type: 'longtask', buffered: true });
    // The glue is ready from the program's start; the check is the program's first work.
    const firstTurn = setInterval(() => {
      const glue = window.WendlePage && window.WendlePage.glue;
      if (!glue || !glue.ready()) return;
      watch.from = performance.now();
      clearInterval(firstTurn);
    }, 1);
    window.addEventListener('wendle:shared-level', (event) => {
      watch.verdictAt = performance.now();
      watch.verdict = event.detail;
    });
    for (const type of ['click', 'keydown']) {
      window.addEventListener(type, (event) => {
        watch.answers.push({ type, at: performance.now(), lateMs: performance.now() - event.timeStamp });
      }, true);
    }
    document.addEventListener('DOMContentLoaded', () => {
      const panel = document.getElementById('settings');
      new MutationObserver(() => watch.panel.push({ open: !panel.hidden, at: performance.now() }))
        .observe(panel, { attributes: true, attributeFilter: ['hidden'] });
    });
  });
}

// The watch's figures once the verdict is in: the check's span in ms (from its first turn),
// the longest main-thread task up to the verdict, the answers to the input and the panel's
// changes.
async function checkFigures(page, timeout) {
  await page.waitForFunction(() => window.proofCheckWatch.verdictAt !== null, { timeout, polling: 50 });
  return page.evaluate(() => {
    const watch = window.proofCheckWatch;
    // The check starts in the task that starts the program, whose first turn comes only
    // after it: every task up to the verdict counts.
    const inside = (task) => Math.min(task.start + task.duration, watch.verdictAt) - task.start;
    return {
      spanMs: watch.verdictAt - watch.from,
      longestTaskMs: Math.max(0, ...watch.longTasks.map(inside)),
      verdict: watch.verdict,
      verdictAt: watch.verdictAt,
      answers: watch.answers,
      panel: watch.panel,
      from: watch.from,
    };
  });
}

module.exports = { watchChecks, checkFigures };
