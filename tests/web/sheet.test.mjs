// «Лист настройки» printed: one A4 page whose text (pdftotext) holds every
// line of the sheet as the window composes it: the bytes to load (the
// nearest), byte 1's fields and the counts, what the bytes give, the main
// window's bytes where they differ, the band for the tolerance typed, each
// checked against what tirvalo-cli gives for the same case.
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
// pdftotext breaks lines where the layout does, may put a no-break space
// between a number and its unit and drops a narrow one before "%": words
// compared with single spaces, none before "%".
const words = (text) => text.replace(/[\s\u00A0]+/g, " ").replace(/ %/g, "%").trim();
const comma = (text) => text.replace(/(\d)\.(\d)/g, "$1,$2");
// "name: value" lines of the command line's output, the page's comma.
const named = (text) => new Map(text.split("\n").filter((l) => l.includes(": "))
  .map((l) => [l.slice(0, l.indexOf(": ")), comma(l.slice(l.indexOf(": ") + 2))]));
const hertz = (text) => {
  const [number, unit] = text.split(" ");
  return Number(number.replace(",", ".")) * { Гц: 1, кГц: 1e3, МГц: 1e6 }[unit];
};
const byteTexts = (b) => [b.toString(2).padStart(8, "0"), String(b), b.toString(16).toUpperCase().padStart(2, "0")];

// [the link's texts, erase, write, the tolerance typed (null: the field's
// own)]: an exact case, one with deviations and nearest bytes other than
// the calculation's, one with a warning, the EEPROM flags; a tolerance of
// the field's, one typed, none and one that is no number (no band then).
const cases = [
  [["4МГц", "1000мкс", "250мкс"], 0, 0, null],
  [["3,579545МГц", "1кГц", "0,3мс"], 1, 0, "12,5"],
  [["4МГц", "1000мкс", "1000мкс"], 0, 1, ""],
  [["20МГц", "13,7мкс", "2,9мкс"], 1, 1, "абв"],
];

for (const [texts, erase, write, ppm] of cases) {
  test(`printed sheet of ${texts.join(" ")} erase=${erase} write=${write} ppm=${ppm}`, async () => {
    const fragment = `#clock=${texts[0]}&period=${texts[1]}&duration=${texts[2]}&erase=${erase}&write=${write}`;
    const { page, errors, context } = await open(browser, fragment);
    if (ppm !== null) {
      await page.click('.view-tab[data-view="plan"]');
      await page.fill("#tolerance-ppm", ppm);
    }
    const tolerance = ppm ?? (await page.inputValue("#tolerance-ppm"));
    await page.click('.view-tab[data-view="sheet"]');
    const timing = await page.$$eval("#sheet table:nth-of-type(2) tbody tr", (rows) =>
      rows.map((r) => Array.from(r.cells, (c) => c.textContent)));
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
    const flags = [...(erase ? ["--erase"] : []), ...(write ? ["--write"] : [])];
    const json = JSON.parse(cli(["--json", "--nearest", ...flags, "--", ...texts]));
    const nearest = json.nearest.bytes;
    const hex = (bytes) => bytes.map((b) => byteTexts(b)[2]).join(" ");
    // The bytes to load are the nearest; the calculation's named where they differ.
    assert.ok(printed.includes("Данные для загрузки в контроллер: " + hex(nearest)), printed);
    for (const [i, b] of nearest.entries()) {
      assert.ok(printed.includes(`Байт ${i + 1} ${byteTexts(b).join(" ")}`), byteTexts(b).join(" "));
    }
    assert.equal(printed.includes("Главное окно («Рассчитать») даёт байты " + hex(json.bytes) + ":"), !json.nearest.same);
    // Byte 1's fields and the counts as the decoder reads the bytes.
    const decoded = named(cli(["decode", "--clock", texts[0], ...nearest.map(String)]));
    const bit = (yes) => (yes === "да" ? "1" : "0");
    assert.ok(printed.includes(`бит 7 стереть EEPROM = ${bit(decoded.get("Стереть EEPROM"))}`), printed);
    assert.ok(printed.includes(`бит 6 записать EEPROM = ${bit(decoded.get("Записать EEPROM"))}`), printed);
    assert.match(printed, new RegExp(`предделитель = [01]{2} \\(${decoded.get("Предделитель")}\\)`));
    assert.ok(printed.includes(`Счёт периода N = ${decoded.get("Счёт периода N")}, ` +
      `счёт длительности W = ${decoded.get("Счёт длительности W")}.`), printed);
    // What the bytes give, row by row: the decoder's figures; the deviations
    // the command line's report where its bytes are the sheet's.
    assert.deepEqual(timing.map((r) => r[0]).filter((q) => q === "Период" || q === "Длительность"),
      ["Период", "Длительность"]);
    const report = named(cli([...flags, "--", ...texts]));
    const deviation = { Период: "периода", Частота: "частоты", Длительность: "длительности", Скважность: "скважности" };
    for (const [quantity, wanted, achieved, off] of timing) {
      if (quantity === "Частота") {
        // The decoder gives hertz, the sheet its unit: the same 15 digits.
        const [a, b] = [hertz(achieved), hertz(decoded.get(quantity))];
        assert.ok(Math.abs(a - b) <= 1e-14 * b, `${achieved} ${decoded.get(quantity)}`);
      } else {
        assert.equal(achieved, decoded.get(quantity), quantity);
      }
      if (json.nearest.same) {
        const full = report.get("Отклонение " + deviation[quantity]);
        // Time: value and per cent; frequency and duty ratio: the per cent.
        const expected = quantity === "Период" || quantity === "Длительность" ? full : full.replace(/^.*\((.*)\)$/, "$1");
        assert.equal(off, expected, quantity);
      }
      if (/^0( \(0 %\))?$|^0 %$/.test(off)) assert.equal(wanted, achieved, quantity);
    }
    // The band for the tolerance typed, as the command line's report has it;
    // none where the field holds no tolerance.
    const cliPpm = tolerance.replace(",", ".");
    const band = /^\d+([.,]\d+)?$/.test(tolerance) ? cli(["tolerance", "--ppm", cliPpm, ...flags, "--", ...texts]) : "";
    assert.equal(printed.includes("Допуск тактовой частоты"), band !== "");
    if (band) {
      const lines = band.split("\n").map(comma);
      const table = lines.filter((l) => /^(нижняя|верхняя) /.test(l)).map((l) => l.trim().split(/ {2,}/));
      const bytes = lines.find((l) => l.startsWith("Байты: ")).slice(7).split(",")[0];
      const other = lines.find((l) => l.startsWith("Расчёт дал бы "));
      const head = `Байты ${bytes}${other ? ` (расчёт даёт ${other.slice(14)})` : ""} при тактовой частоте от ` +
        `${table[0][1]} до ${table[1][1]} (±${tolerance} ppm):`;
      assert.ok(printed.includes(words(head)), head);
      const lineOf = (name) => lines.find((l) => l.startsWith(name + ": ")).slice(name.length + 2);
      for (const bound of [`период: ${lineOf("Период")} (отклонение`,
        `частота: от ${table[0][3]} до ${table[1][3]} (отклонение`, `длительность: ${lineOf("Длительность")} (отклонение`]) {
        assert.ok(printed.includes(words(bound)), bound);
      }
    }
    assert.deepEqual(errors, []);
    await context.close();
  });
}
