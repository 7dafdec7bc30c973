// Words over the picture: an error, the end of the program, the loading progress.
(function (page) {
  const element = (id) => document.getElementById(id);

  // An error offers a way back: the game started without the address's parameters.
  function show(text, kind) {
    element('message-text').textContent = text;
    element('message').classList.toggle('error', kind === 'error');
    element('restart').hidden = kind !== 'error';
    // Whole, with the origin: a path of its own ("//host/") would name another site.
    element('restart').href = window.location.origin + window.location.pathname;
    element('again').hidden = kind !== 'ended';
    element('message').hidden = false;
  }

  function loadingProgress(loaded, total) {
    const bar = element('load-progress');
    bar.max = total;
    bar.value = Math.min(loaded, total);
    element('load-text').textContent = 'Loading ' + Math.round(loaded / 1024) + ' of ' + Math.round(total / 1024) + ' KB';
  }

  function loadingDone() { element('loading').hidden = true; }

  page.messages = { show, loadingProgress, loadingDone };
})(window.WendlePage);
