// Cases opened by link: the page's JSON is tirvalo-cli --json --nearest's
// for the same texts, character for character, and the visible table shows
// the command line's bytes.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launch, open, result, byteTable, cli } from "./browser.mjs";

// [clock, period or frequency, duration, erase, write]
const cases = [
  ["4МГц", "1000мкс", "250мкс", 0, 0],
  ["4МГц", "999мкс", "250мкс", 0, 0],
  ["4 МГц", "1 мс", "0,25 мс", 1, 0],
  ["4,5МГц", "1кГц", "250мкс", 0, 1],
  ["4.096МГц", "3кГц", "100мкс", 1, 1],
  ["12МГц", "256мкс", "100мкс", 0, 0],
  ["11.0592 MHz", "1ms", "250us", 0, 0],
  ["4МГц", "1000мкc", "250мкc", 0, 0],
  ["4МГц", "1000мкс", "0мкс", 0, 0],
  ["1Гц", "1с", "1с", 0, 0],
  ["20МГц", "1с", "1мс", 0, 0],
  ["4МГц", "1000мкс", "2000мкс", 0, 0],
  ["0МГц", "1000мкс", "250мкс", 0, 0],
  ["4МГц", "-1мкс", "250мкс", 0, 0],
  ["4МГц", "0кГц", "250мкс", 0, 0],
  ["1,,5МГц", "1мс", "1мс", 0, 0],
  ["1e400МГц", "1мс", "1мс", 0, 0],
  ["МГц", "1мс", "1мс", 0, 0],
];

// Texts the core refuses before any calculation: the same kind as the
// command line's; the message is the core's Russian one, which the command
// line prints only under a Russian locale.
const usageCases = [
  [["4", "1000мкс", "250мкс", 0, 0], "MissingUnit"],
  [["4 furlongs", "1000мкс", "250мкс", 0, 0], "UnknownUnit"],
  [["4мс", "1000мкс", "250мкс", 0, 0], "WrongUnitKind"],
  [["1000мкc", "1000мкс", "250мкс", 0, 0], "WrongUnitKind"],
  [["4МГц", "1000мкс", "250МГц", 0, 0], "WrongUnitKind"],
];

function fragment([clock, period, duration, erase, write]) {
  const e = encodeURIComponent;
  return `#clock=${e(clock)}&period=${e(period)}&duration=${e(duration)}&erase=${erase}&write=${write}`;
}

function cliJson([clock, period, duration, erase, write]) {
  const args = ["--json", "--nearest"];
  if (erase) args.push("--erase");
  if (write) args.push("--write");
  return cli([...args, "--", clock, period, duration]);
}

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

for (const c of cases) {
  test(`link ${c.slice(0, 3).join(" ")} erase=${c[3]} write=${c[4]}`, async () => {
    const { page, requests, errors, context } = await open(browser, fragment(c));
    const expected = cliJson(c);
    assert.equal(await result(page), expected);
    const data = JSON.parse(expected);
    if (data.error) {
      assert.equal(await page.textContent("#message"), data.error.message);
    } else {
      assert.deepEqual(await byteTable(page), data.texts.bytes);
      assert.equal(await page.textContent("#prescaler"), data.texts.prescaler);
      assert.equal(await page.textContent("#message"), "");
    }
    assert.deepEqual(requests, []);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

for (const [c, kind] of usageCases) {
  test(`link ${c.slice(0, 3).join(" ")}: ${kind}`, async () => {
    const { page, requests, errors, context } = await open(browser, fragment(c));
    const data = JSON.parse(await result(page));
    assert.equal(data.error.kind, kind);
    assert.equal(JSON.parse(cliJson(c)).error.kind, kind);
    assert.equal(await page.textContent("#message"), data.error.message);
    assert.deepEqual(requests, []);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test("a fragment that names no case, or cannot be decoded, computes nothing and breaks nothing", async () => {
  for (const f of ["", "#", "#foo=bar", "#clock=%E0%A4%A&period=%&duration", "#&&==&", "#clock=" + "9".repeat(5000)]) {
    const { page, errors, context } = await open(browser, f);
    assert.deepEqual(errors, [], f);
    assert.equal(await page.evaluate(() => document.body.dataset.ready), "1");
    await context.close();
  }
});
