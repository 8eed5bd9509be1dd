// The scripts of the exported web pages: the lesson player and the index's link forwarding.
#pragma once

// The lesson page's player. It reads the lesson-data element and plays the steps on the canvas "pic".
// Addresses: lesson.html#step=N opens step N (1-based) and follows the step shown; #STEM/N (STEM the
// page's name without .html) does the same and also works from index.html and from other lesson pages.
const char* HtmlPlayerScript();

// The index page's script: index.html#STEM/N opens step N of the lesson page STEM.html.
const char* HtmlIndexScript();
