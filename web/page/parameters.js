// The address's parameters as the program's command line.
(function (page) {
  const DataFolder = '/data';
  const MaxFramesPerSecond = 1000;

  const FirstLevel = 1;
  const LastLevel = 22;
  // A part of a demo's path: letters, digits and ._- only, so no NUL, no control
  // character and no byte the file system reads otherwise than the page shows it.
  const PathPart = /^[A-Za-z0-9._-]+$/;

  // A value as a message shows it: anything but printable ASCII escaped, as the program
  // escapes what comes from files.
  function shown(value) {
    return value.replace(/[^\x20-\x7e]/g, (c) => {
      const code = c.charCodeAt(0);
      return code <= 0xff ? '\\x' + code.toString(16).padStart(2, '0') : '\\u' + code.toString(16).padStart(4, '0');
    });
  }

  // A whole number from low to high written as decimal digits alone (no sign, spaces,
  // base, exponent or point), as the program's command line reads numbers; null otherwise.
  function wholeNumber(value, low, high) {
    if (!/^[0-9]+$/.test(value)) return null;
    const number = Number(value);
    return number >= low && number <= high ? number : null;
  }

  // A demo named in the URL is a file of the packaged data folder, nothing outside it.
  function demoPathError(path) {
    const parts = path.split('/');
    if (parts.some((part) => part === '..' || part === '.' || !PathPart.test(part))) {
      return 'The demo must be a path inside the game\'s data folder, such as demos/level04.demo, not "' +
             shown(path) + '".';
    }
    return '';
  }

  // fps: 1 to 1000 frames a second, or 0 for a replay as fast as the browser runs it.
  function framesPerSecondError(value) {
    if (wholeNumber(value, 0, MaxFramesPerSecond) !== null) return '';
    return 'The parameter fps must be a whole number of frames a second from 1 to ' + MaxFramesPerSecond +
           ', or 0 for an unpaced replay, not "' + shown(value) + '".';
  }

  // The program's own words for a level out of range.
  function warpError(value) {
    if (wholeNumber(value, FirstLevel, LastLevel) !== null) return '';
    return 'The parameter warp: levels are numbered ' + FirstLevel + ' to ' + LastLevel;
  }

  // A parameter that turns one flag on with one word: ?keys=position, ?colours=assist.
  function flagParameter(name, word, flag) {
    return (value, args) => {
      if (value !== word) return 'The parameter ' + name + ' must be ' + word + ', not "' + shown(value) + '".';
      if (!args.includes(flag)) args.push(flag);
      return '';
    };
  }

  // A parameter that is 0 (off) or 1 (on, which adds `flag`); `told`, when given, hears
  // which it is.
  function switchParameter(name, flag, told) {
    return (value, args) => {
      if (value !== '0' && value !== '1') return 'The parameter ' + name + ' must be 0 or 1, not "' + shown(value) + '".';
      if (value === '1') args.push(flag);
      if (told) told(value === '1');
      return '';
    };
  }

  // The settings that stand for options of the program, by the option they add.
  const SettingFlags = { keysByPosition: '--keys-by-position', colourAssist: '--colour-assist' };

  // Each parameter the page knows adds its options, or returns the reason it cannot.
  const Parameters = {
    keys: flagParameter('keys', 'position', SettingFlags.keysByPosition),
    colours: flagParameter('colours', 'assist', SettingFlags.colourAssist),
    warp(value, args) {
      const error = warpError(value);
      if (!error) args.push('--warp', value);
      return error;
    },
    fps(value, args) {
      const error = framesPerSecondError(value);
      if (!error) args.push('--fps', value);
      return error;
    },
    mute: switchParameter('mute', '--mute'),
    ghost: switchParameter('ghost', '--ghost'),
    // Where the game runs (web/page/worker_run.js reads it): 0 on the page's own thread.
    worker(value) {
      if (value === '0' || value === '1') return '';
      return 'The parameter worker must be 0 (the game on the page\'s own thread) or 1, not "' + shown(value) + '".';
    },
    demo(value, args) {
      const error = demoPathError(value);
      if (!error) args.push('--demo', DataFolder + '/' + value);
      return error;
    },
  };

  // The command line the parameters stand for, or the reason there is none. Parameters
  // the page does not know (sites add their own to shared links) are left out.
  function commandLineOf(search, mutedBySettings, settings) {
    const args = ['--data', DataFolder];
    const given = new URLSearchParams(search);
    for (const [name, value] of given.entries()) {
      if (!Object.prototype.hasOwnProperty.call(Parameters, name)) {
        console.info('wendle: ignoring the parameter "' + name + '" (the page takes ' +
                     Object.keys(Parameters).join(', ') + ')');
        continue;
      }
      const error = Parameters[name](value, args);
      if (error) return { error };
    }
    if (mutedBySettings && !given.has('mute')) args.push('--mute');
    for (const [name, flag] of Object.entries(SettingFlags)) {
      if (settings && settings.get(name) && !args.includes(flag)) args.push(flag);
    }
    for (const finish of finishers) finish(args);
    return { args };
  }

  // The other parts of the page (shared_level.js, timer.js, ...) add the parameters they
  // stand for: any kind, or a switch; their messages show values through shown().
  function add(name, handler) { Parameters[name] = handler; }
  function addSwitch(name, flag, told) { add(name, switchParameter(name, flag, told)); }
  // `finish` adds its arguments once every parameter has added its own (best_runs.js).
  const finishers = [];
  const addFinish = (finish) => finishers.push(finish);

  page.parameters = { commandLineOf, add, addSwitch, addFinish, shown };
})(window.WendlePage);
