// The page's modules, each a small part of the page around the game, share one namespace.
// The build joins the files of web/page/ into page.js in the order of web/page/ORDER.
'use strict';
window.WendlePage = window.WendlePage || {};
