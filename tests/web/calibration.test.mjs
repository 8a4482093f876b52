// The calibration against tirvalo-cli calibrate --json: the loaded,
// nearest and calculated bytes at the real clock and the advice; bad
// measured values shown beside the field.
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
const names = { loaded: "Загруженные байты", nearest: "Ближайшие байты", calculated: "Рассчитанные байты" };

async function calibrate(page, what, value) {
  await page.click('.view-tab[data-view="plan"]');
  await page.selectOption("#calibration-what", what);
  await page.fill("#calibration-value", value);
  await page.click("#calibration-form button");
  return Object.fromEntries(await page.$$eval("#calibration-table tbody tr", (rows) =>
    rows.map((r) => [r.cells[0].textContent, r.cells[1].textContent])));
}

// [fragment, what (0 period, 1 frequency, 2 duration), measured, the command line's arguments]
const cases = [
  ["#clock=4МГц&period=1000мкс&duration=250мкс", "0", "1002мкс", ["--measured", "1002мкс", "4МГц", "1000мкс", "250мкс"]],
  ["#clock=4МГц&period=999мкс&duration=250мкс", "1", "990Гц", ["--measured", "990Гц", "4МГц", "999мкс", "250мкс"]],
  ["#clock=12МГц&period=3кГц&duration=100мкс", "2", "101мкс",
    ["--measured-duration", "101мкс", "12МГц", "3кГц", "100мкс"]],
];

for (const [fragment, what, value, args] of cases) {
  test(`calibration ${args.join(" ")}`, async () => {
    const { page, requests, context } = await open(browser, fragment);
    const shown = await calibrate(page, what, value);
    const json = JSON.parse(cli(["--json", "calibrate", ...args]));
    for (const name of ["loaded", "nearest", "calculated"]) {
      if (json[name]) assert.match(shown[names[name]], new RegExp("^" + hex(json[name].bytes) + ","), name);
    }
    assert.match(shown["Загрузить"], new RegExp("^" + names[json.advice] + " " + hex(json.bytes)));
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
    assert.deepEqual(shown, {});
  }
  await context.close();
});
