// The sweep's table against tirvalo-cli sweep (its text table and --json):
// a sweep that crosses both prescaler thresholds, read back from the rows
// in view wherever the table is scrolled; a million rows open at once;
// usage errors shown.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { launch, open, cli } from "./browser.mjs";

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

const hex = (bytes) => bytes.map((b) => b.toString(16).toUpperCase().padStart(2, "0")).join(" ");

async function sweep(page, { of = "0", start, stop, step, holds = "0", fixed }) {
  await page.click('.view-tab[data-view="plan"]');
  await page.selectOption("#sweep-of", of);
  await page.fill("#sweep-start", start);
  await page.fill("#sweep-stop", stop);
  await page.fill("#sweep-step", step);
  await page.selectOption("#sweep-holds", holds);
  await page.fill("#sweep-fixed", fixed);
  await page.click("#sweep-form button");
}

// Scrolls so that row k is first in view (or as near as the end allows).
async function scrollTo(page, k) {
  await page.evaluate((k) => {
    const box = document.getElementById("sweep-viewport");
    const last = Math.max(0, SweepView.rows - SweepView.visible);
    const room = document.getElementById("sweep-spacer").offsetHeight - box.clientHeight;
    box.scrollTop = last ? Math.ceil((Math.min(k, last) / last) * room) : 0;
    SweepView.draw();
  }, k);
  return page.$$eval("#sweep-table tbody tr", (rows) =>
    rows.map((r) => ({ cells: Array.from(r.cells, (c) => c.textContent), marks: r.dataset.marks })));
}

function expectRow(shown, row) {
  assert.equal(shown.cells[0], String(row.row));
  if (row.error) {
    assert.equal(shown.marks, "E");
    assert.equal(shown.cells[2], "—");
    assert.equal(shown.cells[3], row.error.message.replace(/\n/g, " "));
    return;
  }
  assert.equal(shown.cells[2], "1:" + row.prescaler, `row ${row.row}`);
  assert.equal(shown.cells[3], hex(row.bytes), `row ${row.row}`);
  assert.equal(shown.cells[4], row.calculated ? hex(row.calculated.bytes) : "", `row ${row.row}`);
  assert.equal(shown.marks.includes("P"), row.prescaler_change, `row ${row.row}`);
  assert.equal(shown.marks.includes("S"), row.same_bytes, `row ${row.row}`);
  assert.equal(shown.marks.includes("C"), row.calculated !== undefined, `row ${row.row}`);
}

// The command line's text table in words (its columns are padded with
// blanks), the page's comma: the count, the titles, then a line a row.
const words = (t) => t.replace(/\s+/g, " ").trim();
const textTable = (args) => cli(["sweep", "4МГц", ...args]).split("\n").slice(1)
  .map((l) => words(l.replace(/(\d)\.(\d)/g, "$1,$2")));

const sweeps = [
  { args: ["--period", "200мкс", "5000мкс", "1мкс", "--duration", "100мкс"],
    form: { start: "200мкс", stop: "5000мкс", step: "1мкс", fixed: "100мкс" }, at: [0, 50, 57, 820, 825, 3890, 4790] },
  { args: ["--frequency", "200Гц", "5кГц", "10Гц", "--duty", "2,5"],
    form: { of: "1", start: "200Гц", stop: "5кГц", step: "10Гц", holds: "1", fixed: "2,5" }, at: [0, 20, 200, 470] },
];

for (const s of sweeps) {
  test(`sweep ${s.args.join(" ")} against the command line`, async () => {
    const rows = cli(["--json", "sweep", "4МГц", ...s.args]).split("\n").map((l) => JSON.parse(l));
    const { page, requests, context } = await open(browser, "#clock=4МГц&period=1000мкс&duration=250мкс");
    await sweep(page, s.form);
    assert.equal(await page.textContent("#sweep-count"), "Строк: " + rows.length);
    const changes = rows.filter((r) => r.prescaler_change).length;
    assert.ok(changes >= 2, "the sweep crosses both thresholds");
    const text = textTable(s.args);
    assert.equal(await page.textContent("#sweep-count"), text[0]);
    const titles = await page.$$eval("#sweep-table thead th", (cells) => cells.map((c) => c.textContent));
    assert.equal(words(titles.join(" ")), text[1]);
    for (const k of s.at) {
      const shown = await scrollTo(page, k);
      assert.ok(shown.length > 0);
      const first = Number(shown[0].cells[0]);
      shown.forEach((r, i) => {
        expectRow(r, rows[first + i]);
        assert.equal(words(r.cells.join(" ")), text[2 + first + i]);
      });
    }
    assert.deepEqual(requests, []);
    await context.close();
  });
}

test("the sweep's CSV downloads are the shared writer's: for programs as tirvalo-cli sweep --csv", async () => {
  const { page, requests, context } = await open(browser, "#clock=4МГц&period=1000мкс&duration=250мкс&erase=1");
  await sweep(page, { start: "200мкс", stop: "5000мкс", step: "1мкс", fixed: "100мкс" });
  const saved = async (id) => {
    const [download] = await Promise.all([page.waitForEvent("download"), page.click(id)]);
    return readFileSync(await download.path(), "utf8");
  };
  const programs = await saved("#sweep-csv-programs");
  const expected = cli(["sweep", "--csv", "--erase", "4МГц", "--period", "200мкс", "5000мкс", "1мкс", "--duration", "100мкс"]);
  assert.equal(programs.replace(/\n$/, ""), expected);
  const tables = await saved("#sweep-csv-table");
  assert.equal(tables.split("\n").length, programs.split("\n").length);
  assert.match(tables.split("\n")[0], /^row;wanted;/);
  assert.deepEqual(requests, []);
  await context.close();
});

test("a million rows open at once and scroll to the end", async () => {
  const { page, context } = await open(browser, "#clock=4МГц&period=1000мкс&duration=250мкс");
  await sweep(page, { start: "1мкс", stop: "1000000мкс", step: "1мкс", fixed: "1мкс" });
  assert.equal(await page.textContent("#sweep-count"), "Строк: 1000000");
  const shown = await scrollTo(page, 999999);
  assert.equal(shown[shown.length - 1].cells[0], "999999");
  await context.close();
});

test("a sweep's bad input is shown beside its fields", async () => {
  const { page, context } = await open(browser, "#clock=4МГц&period=1000мкс&duration=250мкс");
  for (const form of [
    { start: "200мкс", stop: "100мкс", step: "1мкс", fixed: "100мкс" },
    { start: "200мкс", stop: "300мкс", step: "0мкс", fixed: "100мкс" },
    { start: "200", stop: "300мкс", step: "1мкс", fixed: "100мкс" },
    { start: "200МГц", stop: "300мкс", step: "1мкс", fixed: "100мкс" },
  ]) {
    await sweep(page, form);
    assert.notEqual(await page.textContent("#sweep-message"), "", JSON.stringify(form));
    assert.equal(await page.textContent("#sweep-count"), "Строк: 0");
  }
  await context.close();
});
