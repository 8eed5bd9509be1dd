// Player script of the lesson page: reveal ticks from the step sheets, keys, play and pause, the address.
#include "export/html_player.h"

namespace {

// Shared by both pages: a "#STEM/N" address names step N of STEM.html.
#define KEMO_LESSON_ADDRESS \
    "  function lessonAddress(hash) {\n" \
    "    const m = /^#([A-Za-z0-9_-]+)\\/(\\d+)$/.exec(hash);\n" \
    "    return m ? { stem: m[1], step: parseInt(m[2], 10) } : null;\n" \
    "  }\n"

// The index page's script. When the index is opened with a lesson address such as #intro/2, it
// replaces the location with intro.html#step=2, so the back button does not return to the bare
// index. The pattern allows only letters, digits, underscores and hyphens in the stem and only
// digits in the step; any other hash leaves the index as it is. The lesson page reads step=2 as
// its second step, counting from 1.
const char* const kIndex = "<script>\n\"use strict\";\n(function () {\n" KEMO_LESSON_ADDRESS R"(  const to = lessonAddress(location.hash);
  if (to) location.replace(to.stem + ".html#step=" + to.step);
})();
</script>
)";

// Each step is drawn on an offscreen canvas at the lesson's size. show() cancels any pending
// timer, waits for the step's sheet to load and draws frame 0, the whole picture. It then draws
// one more frame every 100 ms by copying w×h pixels from sheet row sheetY to x, y. After the last
// frame, while playing, it waits the chosen pause and moves on. Past the last step it returns to
// the title (step -1) and stops playing. present() scales to the shown width times the pixel
// ratio, smoothing only when shrinking and never enlarging.
const char* const kPlayer = "<script>\n\"use strict\";\n(function () {\n" KEMO_LESSON_ADDRESS R"(  const data = JSON.parse(document.getElementById("lesson-data").textContent);
  const canvas = document.getElementById("pic");
  const view = canvas.getContext("2d");
  // The lesson is drawn at its own size here; the page shows it 1:1, or smoothed down to fit.
  const full = document.createElement("canvas");
  full.width = canvas.width;
  full.height = canvas.height;
  const ctx = full.getContext("2d");
  const caption = document.getElementById("caption");
  const explain = document.getElementById("explain");
  const allWords = document.getElementById("all-words");
  const list = document.getElementById("code");
  const items = Array.from(list.querySelectorAll("li"));
  const playButton = document.getElementById("play");
  const slider = document.getElementById("slider");
  const speed = document.getElementById("speed");
  const keyHelp = document.getElementById("keys");
  const load = (src) => { const img = new Image(); img.src = src; return img; };
  const title = load(data.title);
  const sheets = data.steps.map((s) => load(s.sheet));
  let current = -1, frame = 0, timer = 0, playing = false;

  // The listing's item of a step: its own item, or its program line.
  const itemOf = (step) => step < 0 ? -1 : data.lines ? data.lines[step] - 1 : step;

  function present() {
    const room = Math.round(canvas.getBoundingClientRect().width * (window.devicePixelRatio || 1));
    const w = room > 0 && room < full.width ? room : full.width;
    const h = w === full.width ? full.height : Math.max(1, Math.round(full.height * w / full.width));
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
    view.imageSmoothingEnabled = w !== full.width;
    view.imageSmoothingQuality = "high";
    view.drawImage(full, 0, 0, w, h);
  }
  function ready(img, then) {
    if (img.complete && img.naturalWidth) then(); else img.addEventListener("load", then, { once: true });
  }
  function follow() {
    const address = current < 0 ? location.pathname + location.search : "#step=" + (current + 1);
    try { history.replaceState(null, "", address); } catch (e) { /* an address the browser keeps fixed */ }
  }
  function describe() {
    const text = current < 0 ? data.name : data.texts[current];
    canvas.setAttribute("aria-label", text);
    canvas.textContent = text;
    caption.textContent = current < 0 ? data.name : "Step " + (current + 1) + " of " + data.steps.length;
    const paragraphs = (texts) => texts.map((words) => {
      const p = document.createElement("p");
      p.textContent = words;
      return p;
    });
    const words = current < 0 ? [] : data.words[current];
    explain.replaceChildren(...paragraphs(current < 0 ? [] : data.fresh[current].map((i) => words[i])));
    allWords.replaceChildren(...paragraphs(words));
    slider.value = String(current + 1);
    slider.setAttribute("aria-valuetext", current < 0 ? "Title" : caption.textContent);
    const at = itemOf(current);
    const inList = list.contains(document.activeElement);
    items.forEach((li, i) => {
      li.classList.toggle("cur", i === at);
      if (i === at) li.setAttribute("aria-current", "step"); else li.removeAttribute("aria-current");
      li.tabIndex = i === (at < 0 ? 0 : at) ? 0 : -1;
    });
    if (at >= 0) {
      items[at].scrollIntoView({ block: "nearest" });
      if (inList) items[at].focus({ preventScroll: true });
    }
    follow();
  }
  function drawFrame(step, n) {
    const f = data.steps[step].frames[n];
    if (f[2] > 0 && f[3] > 0) ctx.drawImage(sheets[step], 0, f[4], f[2], f[3], f[0], f[1], f[2], f[3]);
    present();
  }
  function tick() {
    timer = 0;
    if (current < 0) return;
    const frames = data.steps[current].frames;
    if (frame + 1 < frames.length) {
      drawFrame(current, ++frame);
      timer = setTimeout(tick, 100);
    } else if (playing) {
      timer = setTimeout(() => { timer = 0; if (playing) forward(true); }, Number(speed.value));
    }
  }
  function show(step) {
    if (timer) clearTimeout(timer);
    timer = 0;
    current = step;
    frame = 0;
    describe();
    if (step < 0) { ready(title, () => { if (current < 0) { ctx.drawImage(title, 0, 0); present(); } }); return; }
    ready(sheets[step], () => {
      if (current !== step || frame !== 0) return;
      drawFrame(step, 0);
      timer = setTimeout(tick, 100);
    });
  }
  function setPlaying(on) {
    playing = on;
    playButton.textContent = on ? "Pause" : "Play";
    playButton.setAttribute("aria-pressed", on ? "true" : "false");
  }
  function togglePlaying() {
    setPlaying(!playing);
    if (playing && !timer) forward(true);
  }
  function forward(auto) {
    if (current + 1 < data.steps.length) show(current + 1);
    else { if (auto) setPlaying(false); show(-1); }
  }
  function back() { show(current > 0 ? current - 1 : -1); }
  // A line of the listing: its step, or for a program the next step that executes the line.
  function choose(i) {
    if (!data.lines) { show(i); return; }
    for (let k = 1; k <= data.steps.length; ++k) {
      const step = (Math.max(current, -1) + k) % data.steps.length;
      if (data.lines[step] === i + 1) { show(step); return; }
    }
  }
  function pace(by) {
    speed.selectedIndex = Math.min(speed.options.length - 1, Math.max(0, speed.selectedIndex + by));
  }
  function openAddress() {
    const to = lessonAddress(location.hash);
    if (to && to.stem !== data.stem) { location.replace(to.stem + ".html#step=" + to.step); return; }
    const m = to ? [null, String(to.step)] : /^#step=(\d+)$/.exec(location.hash);
    const step = m ? parseInt(m[1], 10) - 1 : -1;
    if (step !== current || !m) show(step >= 0 && step < data.steps.length ? step : -1);
  }
  document.getElementById("next").addEventListener("click", () => forward(false));
  document.getElementById("prev").addEventListener("click", back);
  playButton.addEventListener("click", togglePlaying);
  slider.addEventListener("input", () => show(Number(slider.value) - 1));
  items.forEach((li, i) => li.addEventListener("click", () => choose(i)));
  canvas.addEventListener("click", () => forward(false));
  window.addEventListener("hashchange", openAddress);
  window.addEventListener("resize", present);
  if (window.ResizeObserver) new ResizeObserver(present).observe(canvas.parentElement);
  document.addEventListener("keydown", (e) => {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const tag = e.target.tagName;
    // The slider, the pause list and the buttons keep their own keys.
    if (tag === "INPUT" || tag === "SELECT" || tag === "TEXTAREA") return;
    if ((tag === "BUTTON" || tag === "A" || tag === "SUMMARY") && (e.key === "Enter" || e.key === " ")) return;
    const line = items.indexOf(e.target);
    const inList = line >= 0 ? {
      ArrowDown: () => items[Math.min(line + 1, items.length - 1)].focus(),
      ArrowUp: () => items[Math.max(line - 1, 0)].focus(),
      Home: () => items[0].focus(),
      End: () => items[items.length - 1].focus(),
      Enter: () => choose(line),
      " ": () => choose(line),
    } : {};
    const keys = { ArrowRight: () => forward(false), ArrowDown: () => forward(false), ArrowLeft: back,
                   ArrowUp: back, Home: () => show(0), End: () => show(data.steps.length - 1),
                   " ": togglePlaying, "+": () => pace(-1), "-": () => pace(1),
                   "?": () => { keyHelp.open = !keyHelp.open; } };
    const act = inList[e.key] || keys[e.key];
    if (!act) return;
    e.preventDefault();
    act();
  });
  openAddress();
})();
</script>
)";

#undef KEMO_LESSON_ADDRESS

} // namespace

// The player finds the elements that LessonPage writes by id (lesson-data, pic, caption, explain,
// all-words, code, play, slider, speed, keys, next and prev), so a rename on either side breaks
// it. Keys do nothing with Alt, Ctrl or Meta, or inside inputs and selects. A focused listing item
// takes the arrows, Home, End, Enter and Space before the page keys do. "+" picks the previous,
// shorter pause, clamped at the list's ends. A program line picks the next step after the current
// one, wrapping round, that executes it; if there is none, nothing happens.
const char* HtmlPlayerScript() { return kPlayer; }
// IndexPage appends this script just before the body closes. Both functions return pointers to
// static strings that live for the whole program and must not be freed.
const char* HtmlIndexScript() { return kIndex; }
