// The tolerance band against tirvalo-cli tolerance's report, cell by cell
// and line by line, and bad tolerances shown beside the field.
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

// The bounds' table (titles and rows of cells) and the lines under it.
async function band(page, ppm) {
  await page.click('.view-tab[data-view="plan"]');
  await page.fill("#tolerance-ppm", ppm);
  await page.click("#tolerance-form button");
  return page.evaluate(() => ({
    table: Array.from(document.querySelectorAll("#tolerance-bounds tr"), (r) => Array.from(r.cells, (c) => c.textContent)),
    lines: Array.from(document.querySelectorAll("#tolerance-table tbody tr"),
      (r) => Array.from(r.cells, (c) => c.textContent).join(": ")),
  }));
}

// The command line's report with the page's comma: its table (two blanks
// or more between cells) and its other lines, the title line dropped.
function report(args) {
  const lines = cli(["tolerance", ...args]).split("\n").slice(1).map((l) => l.replace(/(\d)\.(\d)/g, "$1,$2"));
  const first = lines.findIndex((l) => l.startsWith("Граница"));
  return {
    table: lines.slice(first, first + 3).map((l) => l.trim().split(/ {2,}/)),
    lines: [...lines.slice(0, first), ...lines.slice(first + 3)],
  };
}

// [fragment, the command line's arguments]: the header's worked example, a
// case whose bounds give other bytes than the calculation, one with a
// warning at a bound.
const cases = [
  ["#clock=4МГц&period=1000мкс&duration=250мкс", "50", ["--ppm", "50", "4МГц", "1000мкс", "250мкс"]],
  ["#clock=3,579545МГц&period=1кГц&duration=0,3мс&erase=1", "100", ["--erase", "--ppm", "100", "3,579545МГц", "1кГц", "0,3мс"]],
  ["#clock=4МГц&period=1000мкс&duration=1000мкс", "50", ["--ppm", "50", "4МГц", "1000мкс", "1000мкс"]],
];

for (const [fragment, ppm, args] of cases) {
  test(`tolerance ${args.join(" ")}`, async () => {
    const { page, requests, context } = await open(browser, fragment);
    const shown = await band(page, ppm);
    assert.deepEqual(shown, report(args));
    assert.equal(await page.textContent("#tolerance-message"), "");
    assert.deepEqual(requests, []);
    await context.close();
  });
}

test("±50 ppm at 4 МГц, 1000 мкс, 250 мкс: the header's worked example", async () => {
  const { page, context } = await open(browser, "#clock=4МГц&period=1000мкс&duration=250мкс");
  const shown = await band(page, "50");
  assert.equal(JSON.parse(cli(["--json", "tolerance", "--ppm", "50", "4МГц", "1000мкс", "250мкс"])).low.clock, 3999800);
  assert.deepEqual(shown.table[1].slice(0, 3), ["нижняя", "3,9998 МГц", "1000,05000250013 мкc"]);
  // The result's unit is written with a Latin c, as everywhere in the program's results.
  assert.ok(shown.lines.includes("Период: от 999,950002499875 мкc до 1000,05000250013 мкc"));
  await context.close();
});

test("a tolerance that is no number, negative or a million ppm is refused beside the field", async () => {
  const { page, context } = await open(browser, "#clock=4МГц&period=1000мкс&duration=250мкс");
  for (const ppm of ["", "abc", "-1", "1000000", "1e400"]) {
    const shown = await band(page, ppm);
    assert.notEqual(await page.textContent("#tolerance-message"), "", ppm);
    assert.deepEqual(shown, { table: [[]], lines: [] });
  }
  await context.close();
});
