// The decoder: three bytes and a clock typed key by key, submitted by Enter,
// against tirvalo-cli decode for the same texts.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launch, open, cli, cliMessage, typeInto } from "./browser.mjs";

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

async function decode(page, bytes, clock) {
  await page.click('.view-tab[data-view="details"]');
  for (let i = 0; i < 3; i++) await typeInto(page, `decode-${i + 1}`, bytes[i]);
  await typeInto(page, "decode-clock", clock);
  await page.keyboard.press("Enter");
  return {
    report: await page.textContent("#decode-report"),
    message: await page.textContent("#decode-message"),
  };
}

function cliArgs(bytes, clock) {
  return ["decode", ...bytes, ...(clock ? ["--clock", clock] : [])];
}

// The page writes numbers with the comma, the command line (in C.UTF-8) with
// the full stop.
const withComma = (text) => text.replace(/(\d)\.(\d)/g, "$1,$2");

// [bytes, clock]: every prescaler code, the EEPROM bits, hex and decimal,
// a clock with fractions, with either separator, in kHz, and none.
const decoded = [
  [["0x24", "0xF9", "0x3E"], "4МГц"],
  [["36", "249", "62"], ""],
  [["0x24", "0xF9", "0x3E"], "3,579545МГц"],
  [["0x24", "0xF9", "0x3E"], "3.579545МГц"],
  [["0xE8", "0x10", "0x05"], "20МГц"],
  [["0x00", "0x00", "0x00"], "32,768кГц"],
  [["0x80", "0xFF", "0xFF"], "1МГц"],
  [["0x44", "7", "0"], "8 MHz"],
];

for (const [bytes, clock] of decoded) {
  test(`decoded ${bytes.join(" ")} ${clock || "without a clock"}`, async () => {
    const { page, requests, errors, context } = await open(browser);
    const got = await decode(page, bytes, clock);
    assert.equal(got.message, "");
    assert.equal(got.report.replace(/\n$/, ""), withComma(cli(cliArgs(bytes, clock))));
    const json = JSON.parse(cli(["--json", ...cliArgs(bytes, clock)]));
    const line = (name) => got.report.split("\n").find((l) => l.startsWith(name + ": ")).slice(name.length + 2);
    assert.equal(line("Предделитель"), "1:" + json.prescaler);
    assert.equal(line("Счёт периода N"), String(json.period_count));
    assert.equal(line("Счёт длительности W"), String(json.duration_count));
    assert.equal(line("Стереть EEPROM"), json.erase ? "да" : "нет");
    assert.equal(line("Записать EEPROM"), json.write ? "да" : "нет");
    assert.equal(got.report.includes("Период: "), "achieved" in json);
    assert.deepEqual(requests, []);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

// [bytes, clock]: the command line's message (in Russian) is the page's,
// and the last report is taken away.
const refused = [
  [["0x0C", "1", "1"], "4МГц"],  // prescaler code 11
  [["0x25", "1", "1"], "4МГц"],  // low bits set
  [["300", "1", "1"], "4МГц"],
  [["-1", "1", "1"], "4МГц"],
  [["0x1g", "1", "1"], ""],
  [["1", "", "1"], ""],
  [["0x24", "0xF9", "0x3E"], "4"],
  [["0x24", "0xF9", "0x3E"], "4мкс"],
  [["0x24", "0xF9", "0x3E"], "abc"],
  [["0x24", "0xF9", "0x3E"], "0Гц"],
  [["0x24", "0xF9", "0x3E"], "4,,5МГц"],
  [["0x24", "0xF9", "0x3E"], "-4МГц"],
  [["0x24", "0xF9", "0x3E"], "1e-320Гц"],  // the timing overflows
  [["300", "1", "1"], "0Гц"],  // the clock is named first
];

for (const [bytes, clock] of refused) {
  test(`refused: decode ${bytes.join(" ")} ${clock}`, async () => {
    const { page, errors, context } = await open(browser);
    await decode(page, ["0x24", "0xF9", "0x3E"], "4МГц");
    const got = await decode(page, bytes, clock);
    const json = JSON.parse(cli(["--json", ...cliArgs(bytes, clock)]));
    assert.ok(json.error, "the command line refuses it too");
    assert.equal(got.message, cliMessage(cliArgs(bytes, clock)));
    assert.equal(got.report, "");
    assert.deepEqual(errors, []);
    await context.close();
  });
}
