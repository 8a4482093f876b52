// The calibration against tirvalo-cli calibrate: its report line by line
// and the advice's bytes of --json; bad measured values shown beside the
// field.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launch, open, cli } from "./browser.mjs";

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

const hex = (bytes) => bytes.map((b) => b.toString(16).toUpperCase().padStart(2, "0")).join(" ");

// The table's rows as the lines they came from.
async function calibrate(page, what, value) {
  await page.click('.view-tab[data-view="plan"]');
  await page.selectOption("#calibration-what", what);
  await page.fill("#calibration-value", value);
  await page.click("#calibration-form button");
  return page.$$eval("#calibration-table tbody tr", (rows) =>
    rows.map((r) => Array.from(r.cells, (c) => c.textContent).join(": ")));
}

// The command line's report without its title line, with the page's comma.
const report = (args) => cli(["calibrate", ...args]).split("\n").slice(1).map((l) => l.replace(/(\d)\.(\d)/g, "$1,$2"));

// [fragment, what (0 period, 1 frequency, 2 duration), measured, the command line's arguments]
const cases = [
  ["#clock=4МГц&period=1000мкс&duration=250мкс", "0", "1002мкс", ["--measured", "1002мкс", "4МГц", "1000мкс", "250мкс"]],
  ["#clock=4МГц&period=999мкс&duration=250мкс", "1", "990Гц", ["--measured", "990Гц", "4МГц", "999мкс", "250мкс"]],
  ["#clock=12МГц&period=3кГц&duration=100мкс", "2", "101мкс",
    ["--measured-duration", "101мкс", "12МГц", "3кГц", "100мкс"]],
  // At the real clock the calculation is refused, and the advice warns.
  ["#clock=4МГц&period=1000мкс&duration=250мкс", "0", "1мкс", ["--measured", "1мкс", "4МГц", "1000мкс", "250мкс"]],
];

for (const [fragment, what, value, args] of cases) {
  test(`calibration ${args.join(" ")}`, async () => {
    const { page, requests, context } = await open(browser, fragment);
    const shown = await calibrate(page, what, value);
    assert.deepEqual(shown, report(args));
    const json = JSON.parse(cli(["--json", "calibrate", ...args]));
    assert.ok(shown.includes("Исправленные байты: " + hex(json.bytes)) ||
      shown.includes("Исправленные байты: " + hex(json.bytes) + " (те же)"));
    assert.equal(await page.textContent("#calibration-message"), "");
    assert.deepEqual(requests, []);
    await context.close();
  });
}

test("a measured value that is no quantity, of the wrong kind or not above zero is refused", async () => {
  const { page, context } = await open(browser, "#clock=4МГц&period=1000мкс&duration=250мкс");
  for (const [what, value] of [["0", ""], ["0", "1002"], ["0", "1кГц"], ["1", "1мс"], ["0", "0мкс"], ["2", "-1мкс"]]) {
    const shown = await calibrate(page, what, value);
    assert.notEqual(await page.textContent("#calibration-message"), "", value);
    assert.deepEqual(shown, []);
  }
  await context.close();
});
