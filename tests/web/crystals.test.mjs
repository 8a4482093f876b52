// The crystal ranking against tirvalo-cli crystals (its text table and
// --json): the shipped list and an edited one (kept in the browser across a
// reload), and a bad list.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { writeFileSync, mkdtempSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { launch, open, cli } from "./browser.mjs";

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

const hex = (bytes) => bytes.map((b) => b.toString(16).toUpperCase().padStart(2, "0")).join(" ");

async function ranking(page) {
  await page.click("#crystal-rank");
  return page.$$eval("#crystal-table tbody tr", (rows) => rows.map((r) => Array.from(r.cells, (c) => c.textContent)));
}

// The command line's JSON lines: rank, clock's bytes and exactness, or the
// refusal.
function expectSame(shown, rows) {
  assert.equal(shown.length, rows.length);
  rows.forEach((row, i) => {
    if (row.error) {
      assert.equal(shown[i][0], "—");
      assert.equal(shown[i][2], row.error.message.replace(/\n/g, " "));
    } else {
      assert.equal(shown[i][0], String(row.rank));
      assert.equal(shown[i][4], hex(row.bytes), `rank ${row.rank}`);
      assert.equal(shown[i][5], row.calculated ? hex(row.calculated.bytes) : "", `rank ${row.rank}`);
      assert.equal(shown[i][2], row.exact ? "да" : "нет", `rank ${row.rank}`);
    }
  });
}

// The command line's text table, every row's cells in the same words as
// the page's (its columns are padded with blanks), the page's comma.
async function expectText(page, args) {
  const words = (t) => t.replace(/\s+/g, " ").trim();
  const lines = cli(["crystals", ...args]).split("\n").slice(1).map((l) => words(l.replace(/(\d)\.(\d)/g, "$1,$2")));
  assert.equal(await page.textContent("#crystal-count"), lines[0]);
  const table = await page.$$eval("#crystal-table tr", (rows) =>
    rows.map((r) => Array.from(r.cells, (c) => c.textContent)));
  assert.deepEqual(table.map((cells) => words(cells.join(" "))), lines.slice(1));
}

const parse = (out) => out.split("\n").filter((l) => l).map((l) => JSON.parse(l));

test("the shipped list ranks as the command line's", async () => {
  const { page, requests, context } = await open(browser, "#clock=4МГц&period=1000мкс&duration=250мкс");
  await page.click('.view-tab[data-view="plan"]');
  expectSame(await ranking(page), parse(cli(["--json", "crystals", "1000мкс", "250мкс"])));
  await expectText(page, ["1000мкс", "250мкс"]);
  assert.deepEqual(requests, []);
  await context.close();
});

test("an edited list ranks as the command line's, and is kept across a reload", async () => {
  const list = "# mine\n4 МГц\n3,6864 МГц\n20 MHz\n\n32768 Гц\n";
  const file = path.join(mkdtempSync(path.join(os.tmpdir(), "tirvalo-clocks-")), "clocks.txt");
  writeFileSync(file, list);
  const { page, context } = await open(browser, "#clock=4МГц&period=999мкс&duration=250мкс&erase=1");
  await page.click('.view-tab[data-view="plan"]');
  await page.fill("#crystal-list", list);
  const expected = parse(cli(["--json", "crystals", "--erase", "--clocks", file, "999мкс", "250мкс"]));
  expectSame(await ranking(page), expected);
  await expectText(page, ["--erase", "--clocks", file, "999мкс", "250мкс"]);
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.ready === "1");
  await page.click('.view-tab[data-view="plan"]');
  assert.equal(await page.inputValue("#crystal-list"), list);
  await page.click("#crystal-reset");
  assert.notEqual(await page.inputValue("#crystal-list"), list);
  await context.close();
});

test("a bad list line is shown with its number", async () => {
  const { page, context } = await open(browser, "#clock=4МГц&period=1000мкс&duration=250мкс");
  await page.click('.view-tab[data-view="plan"]');
  await page.fill("#crystal-list", "4 МГц\n4 мс\n");
  await ranking(page);
  assert.match(await page.textContent("#crystal-message"), /2/);
  await page.fill("#crystal-list", "# nothing\n");
  await ranking(page);
  assert.notEqual(await page.textContent("#crystal-message"), "");
  await context.close();
});
