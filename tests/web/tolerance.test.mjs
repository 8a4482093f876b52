// The tolerance band: the header's worked example against the command
// line's bytes and clocks, and bad tolerances shown beside the field.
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

async function band(page, ppm) {
  await page.click('.view-tab[data-view="plan"]');
  await page.fill("#tolerance-ppm", ppm);
  await page.click("#tolerance-form button");
  return Object.fromEntries(await page.$$eval("#tolerance-table tbody tr", (rows) =>
    rows.map((r) => [r.cells[0].textContent, r.cells[1].textContent])));
}

test("±50 ppm at 4 МГц, 1000 мкс, 250 мкс", async () => {
  const { page, requests, context } = await open(browser, "#clock=4МГц&period=1000мкс&duration=250мкс");
  const shown = await band(page, "50");
  const json = JSON.parse(cli(["--json", "tolerance", "--ppm", "50", "4МГц", "1000мкс", "250мкс"]));
  assert.equal(shown["Загружаемые байты"], hex(json.bytes));
  assert.equal(json.low.clock, 3999800);
  assert.equal(shown["Тактовая частота"], "3,9998 МГц … 4,0002 МГц");
  // The result's unit is written with a Latin c, as everywhere in the program's results.
  assert.equal(shown["Период"], "999,950002499875 мкc … 1000,05000250013 мкc");
  assert.equal(await page.textContent("#tolerance-message"), "");
  assert.deepEqual(requests, []);
  await context.close();
});

test("a tolerance that is no number, negative or a million ppm is refused beside the field", async () => {
  const { page, context } = await open(browser, "#clock=4МГц&period=1000мкс&duration=250мкс");
  for (const ppm of ["", "abc", "-1", "1000000", "1e400"]) {
    const shown = await band(page, ppm);
    assert.notEqual(await page.textContent("#tolerance-message"), "", ppm);
    assert.deepEqual(shown, {});
  }
  await context.close();
});
