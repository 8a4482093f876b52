// The page as a whole: its policy, axe's rules in every view, no request,
// the module started once.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { launch, open, pagePath, pageUrl } from "./browser.mjs";

const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
const views = ["calc", "details", "plan", "sheet"];

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

test("the page is one file whose policy allows no network access", () => {
  const html = readFileSync(pagePath, "utf8");
  const policy = html.match(/http-equiv="Content-Security-Policy" content="([^"]*)"/)[1];
  assert.match(policy, /^default-src 'none';/);
  assert.doesNotMatch(policy, /connect-src|https?:|\*/);
  assert.doesNotMatch(html, /<script[^>]+src=|<link[^>]+href=/);
});

for (const view of views) {
  test(`axe finds no violation in the view ${view}`, async () => {
    const { page, requests, context } = await open(browser, "#clock=4МГц&period=1000мкс&duration=250мкс");
    await page.click(`.view-tab[data-view="${view}"]`);
    await page.evaluate(axeSource);
    const found = await page.evaluate(async () => {
      const r = await window.axe.run(document, { runOnly: ["wcag2a", "wcag2aa", "wcag21aa", "best-practice"] });
      return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
    });
    assert.deepEqual(found, []);
    assert.deepEqual(requests, []);
    await context.close();
  });
}

test("a refusal is announced: the message is a live region", async () => {
  const { page, context } = await open(browser, "#clock=0МГц&period=1000мкс&duration=250мкс");
  assert.equal(await page.getAttribute("#message", "aria-live"), "polite");
  assert.notEqual(await page.textContent("#message"), "");
  await context.close();
});

test("every view by keyboard alone makes no request and raises no error", async () => {
  const { page, requests, errors, context } = await open(browser);
  await page.focus("#clock");
  for (const key of "4") await page.keyboard.type(key);
  for (let i = 0; i < 40; i++) await page.keyboard.press("Tab");
  for (const view of views) {
    await page.focus(`.view-tab[data-view="${view}"]`);
    await page.keyboard.press("Enter");
    assert.equal(await page.isVisible("#view-" + view), true);
  }
  assert.deepEqual(requests, []);
  assert.deepEqual(errors, []);
  await context.close();
});

test("a browser without DecompressionStream is told why the page does not start", async () => {
  const context = await browser.newContext({ locale: "ru-RU" });
  const page = await context.newPage();
  await page.addInitScript(() => {
    delete window.DecompressionStream;
  });
  await page.goto(pageUrl);
  await page.waitForFunction(() => document.body.dataset.failed === "1");
  const message = await page.textContent("#message");
  assert.match(message, /^Этот браузер не может запустить расчёт/);
  assert.equal(await page.evaluate(() => document.body.dataset.ready), undefined);
  await context.close();
});
