// The page's speed and size in headless chromium: navigation to the first
// result, a key to updated results (median), a million-row sweep scrolled
// to its end, and the file's size plain and gzipped. Prints one line each
// with its limit; exits 1 when one is over.
//   node bench/web/page_bench.mjs [path/to/tirvalo.html]
import { readFileSync, writeFileSync, mkdtempSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";
import { launch, open, pagePath } from "../../tests/web/browser.mjs";

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const figures = [];
function report(name, value, limit, unit) {
  figures.push(value <= limit);
  console.log(`${name}: ${value.toFixed(unit === "ms" ? 1 : 0)} ${unit} (limit ${limit} ${unit})`);
}

const html = readFileSync(pagePath);
report("page size", html.length / 1024, 1536, "KiB");
report("page size gzip", gzipSync(html, { level: 9 }).length / 1024, 500, "KiB");

const browser = await launch();
const link = "#clock=4МГц&period=1000мкс&duration=250мкс&erase=0&write=0";
const firsts = [];
for (let i = 0; i < 7; i++) {
  const { page, context } = await open(browser, link);
  firsts.push(await page.evaluate(() => performance.getEntriesByName("first-result")[0].startTime));
  await context.close();
}
report("navigation to first result (median of 7)", median(firsts), 300, "ms");
// The same for a page of one line of script, under the same load: what the
// browser itself takes on this machine now.
const empty = path.join(mkdtempSync(path.join(os.tmpdir(), "tirvalo-bench-")), "empty.html");
writeFileSync(empty, '<!DOCTYPE html><html lang="ru"><title>-</title><script>performance.mark("first-result")</script></html>');
const baseline = [];
for (let i = 0; i < 7; i++) {
  const context = await browser.newContext();
  const p = await context.newPage();
  await p.goto(pathToFileURL(empty).href);
  baseline.push(await p.evaluate(() => performance.getEntriesByName("first-result")[0].startTime));
  await context.close();
}
console.log(`an empty page to its script, for comparison (median of 7): ${median(baseline).toFixed(1)} ms`);

const { page, context } = await open(browser, link);
// From the key's event to the results changed (keyTimes), and to the next
// frame after that (frameTimes), which also waits for the display's beat.
await page.evaluate(() => {
  window.keyTimes = [];
  window.frameTimes = [];
  let start = 0;
  document.getElementById("duration").addEventListener("keydown", (event) => {
    start = event.timeStamp;
  });
  new MutationObserver(() => {
    window.keyTimes.push(performance.now() - start);
    requestAnimationFrame(() => window.frameTimes.push(performance.now() - start));
  }).observe(document.body, { attributes: true, attributeFilter: ["data-result"] });
});
await page.focus("#duration");
for (let i = 0; i < 30; i++) {
  await page.keyboard.press("Backspace");
  await page.keyboard.type(String(i % 10));
}
const keys = await page.evaluate(() => window.keyTimes);
report(`key to updated results (median of ${keys.length})`, median(keys), 16, "ms");
const frames = await page.evaluate(() => window.frameTimes);
console.log(`key to the next frame after them (median): ${median(frames).toFixed(1)} ms`);

await page.click('.view-tab[data-view="plan"]');
await page.fill("#sweep-start", "1мкс");
await page.fill("#sweep-stop", "1000000мкс");
await page.fill("#sweep-step", "1мкс");
await page.fill("#sweep-fixed", "1мкс");
const made = await page.evaluate(() => {
  const start = performance.now();
  SweepView.make();
  return performance.now() - start;
});
console.log(`million-row sweep made in ${made.toFixed(1)} ms`);
const scrolled = await page.evaluate(() => new Promise((done) => {
  const box = document.getElementById("sweep-viewport");
  const start = performance.now();
  box.scrollTop = box.scrollHeight;
  requestAnimationFrame(() => requestAnimationFrame(() => {
    const rows = document.querySelectorAll("#sweep-table tbody tr");
    done({ ms: performance.now() - start, last: rows[rows.length - 1].cells[0].textContent });
  }));
}));
report(`10^6-row sweep scrolled to its end (last row ${scrolled.last})`, scrolled.ms, 100, "ms");
await context.close();
await browser.close();
process.exit(figures.every(Boolean) ? 0 : 1);
