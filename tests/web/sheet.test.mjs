// «Лист настройки» printed: one A4 page whose text (pdftotext) holds every
// line of the sheet in the window and every value of the case with its unit.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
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

const dir = mkdtempSync(path.join(os.tmpdir(), "tirvalo-sheet-"));
// pdftotext breaks lines where the layout does and may put a no-break space
// between a number and its unit: words compared with single spaces.
const words = (text) => text.replace(/[\s\u00A0]+/g, " ").trim();

// [the link's texts, erase, write]: an exact case, one with deviations and
// nearest bytes, one with a warning, the EEPROM flags.
const cases = [
  [["4МГц", "1000мкс", "250мкс"], 0, 0],
  [["3,579545МГц", "1кГц", "0,3мс"], 1, 0],
  [["4МГц", "1000мкс", "1000мкс"], 0, 1],
  [["20МГц", "13,7мкс", "2,9мкс"], 1, 1],
];

for (const [texts, erase, write] of cases) {
  test(`printed sheet of ${texts.join(" ")} erase=${erase} write=${write}`, async () => {
    const fragment = `#clock=${texts[0]}&period=${texts[1]}&duration=${texts[2]}&erase=${erase}&write=${write}`;
    const { page, errors, context } = await open(browser, fragment);
    await page.click('.view-tab[data-view="sheet"]');
    const shown = await page.$$eval("#sheet h3, #sheet h4, #sheet p, #sheet tr", (nodes) =>
      nodes.map((n) => (n.tagName === "TR" ? Array.from(n.cells, (c) => c.textContent).join(" ") : n.textContent)));
    const file = path.join(dir, "sheet.pdf");
    writeFileSync(file, await page.pdf({ format: "A4" }));
    const info = execFileSync("pdfinfo", [file], { encoding: "utf8" });
    assert.match(info, /^Pages:\s+1$/m);
    // A4 in points, 595 x 842, whatever the rounding.
    const [, w, h] = info.match(/^Page size:\s+([\d.]+) x ([\d.]+) pts/m).map(Number);
    assert.ok(Math.abs(w - 595.3) < 1 && Math.abs(h - 841.9) < 1, info);
    const printed = words(execFileSync("pdftotext", ["-layout", file, "-"], { encoding: "utf8" }));
    for (const line of shown) {
      assert.ok(printed.includes(words(line)), `printed: ${line}`);
    }
    // The command line's report, in the same words: every value with its unit.
    const flags = [...(erase ? ["--erase"] : []), ...(write ? ["--write"] : [])];
    const report = cli([...flags, "--", ...texts]).split("\n");
    for (const line of report.filter((l) => /^(Период|Частота|Длительность|Скважность|Отклонение)/.test(l))) {
      const value = line.slice(line.indexOf(": ") + 2).replace(/(\d)\.(\d)/g, "$1,$2");
      assert.ok(printed.includes(words(value)), `printed value: ${line}`);
    }
    const bytes = JSON.parse(cli(["--json", ...flags, "--", ...texts])).texts.bytes;
    assert.ok(printed.includes("Данные для загрузки в контроллер: " + bytes.map((b) => b[2]).join(" ")));
    for (const [i, b] of bytes.entries()) assert.ok(printed.includes(`Байт ${i + 1} ${b.join(" ")}`), b.join(" "));
    assert.deepEqual(errors, []);
    await context.close();
  });
}
