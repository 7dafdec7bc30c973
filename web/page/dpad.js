// The on-screen direction pad. The finger that touches it steers with the direction
// nearest to it and follows the thumb as it slides: from right onto down it lets go of
// right and holds down, without lifting. Its centre keeps whatever is held.
(function (page) {
  const Directions = [
    { key: 'q', label: '\u25b2', name: 'up' },
    { key: 'o', label: '\u25c0', name: 'left' },
    { key: 'p', label: '\u25b6', name: 'right' },
    { key: 'a', label: '\u25bc', name: 'down' },
  ];
  const codeOf = (direction) => 'Touch' + direction.name;

  function centreOf(element) {
    const box = element.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2, reach: Math.min(box.width, box.height) / 2 };
  }

  // The direction under (x, y), or null in the pad's centre (a button's half size from it).
  function directionAt(pad, buttons, x, y) {
    const middle = centreOf(pad);
    const reach = centreOf(buttons[0]).reach;
    if (Math.abs(x - middle.x) < reach && Math.abs(y - middle.y) < reach) return null;
    let nearest = null;
    let best = Infinity;
    buttons.forEach((button, index) => {
      const centre = centreOf(button);
      const distance = Math.hypot(x - centre.x, y - centre.y);
      if (distance < best) [nearest, best] = [Directions[index], distance];
    });
    return nearest;
  }

  function button(direction) {
    const element = document.createElement('button');
    element.type = 'button';
    element.className = 'control';
    element.dataset.key = direction.key;
    element.textContent = direction.label;
    element.setAttribute('aria-label', direction.name);
    element.style.gridArea = direction.name;
    return element;
  }

  function start() {
    const pad = document.getElementById('dpad');
    const buttons = Directions.map(button);
    for (const element of buttons) pad.appendChild(element);
    let finger = null;  // the pointer that steers
    let current = null;  // the direction it holds

    const show = () => buttons.forEach((element, index) => element.classList.toggle('held', Directions[index] === current));
    const follow = (event) => {
      const next = directionAt(pad, buttons, event.clientX, event.clientY);
      if (next === null || next === current) return;
      if (current) page.touchHolds.slide(codeOf(current), next.key, codeOf(next));
      else page.touchHolds.hold(next.key, codeOf(next));
      current = next;
      show();
    };
    const lift = (event) => {
      // A button's own capture, handed to the pad, is no lift.
      if (event.pointerId !== finger || (event.type === 'lostpointercapture' && event.target !== pad)) return;
      if (current) page.touchHolds.letGo(codeOf(current));
      finger = null;
      current = null;
      show();
    };
    pad.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      if (finger !== null) return;
      finger = event.pointerId;
      if (pad.setPointerCapture) pad.setPointerCapture(event.pointerId);
      follow(event);
    });
    pad.addEventListener('pointermove', (event) => { if (event.pointerId === finger) follow(event); });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) pad.addEventListener(type, lift);
    pad.addEventListener('contextmenu', (event) => event.preventDefault());
  }

  page.dpad = { start };
})(window.WendlePage);
