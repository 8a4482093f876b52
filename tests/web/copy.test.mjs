// The copy buttons, pressed by keyboard: what reaches the clipboard is the
// command line's bytes (hex, the C initialiser of --c, binary).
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

async function openWithClipboard(fragment) {
  const opened = await open(browser, fragment);
  await opened.context.grantPermissions(["clipboard-read", "clipboard-write"]);
  await opened.page.click('.view-tab[data-view="details"]');
  return opened;
}

async function copied(page, form) {
  await page.evaluate(() => navigator.clipboard.writeText("(nothing)"));
  await page.focus(`button.copy[data-form="${form}"]`);
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.getElementById("copy-status").textContent !== "");
  const text = await page.evaluate(() => navigator.clipboard.readText());
  const status = await page.textContent("#copy-status");
  await page.evaluate(() => { document.getElementById("copy-status").textContent = ""; });
  return { text, status };
}

// [the link's texts, the command line's flags]: the flags' bits in byte 1,
// a frequency for the period, a comma, each prescaler.
const cases = [
  [["4МГц", "1000мкс", "250мкс"], []],
  [["4МГц", "1000мкс", "250мкс"], ["--erase", "--write"]],
  [["8МГц", "1кГц", "0,1мс"], ["--write"]],
  [["20МГц", "50мкс", "10мкс"], ["--erase"]],
  [["1МГц", "4мс", "1мс"], []],
];

for (const [texts, flags] of cases) {
  test(`copied ${texts.join(" ")} ${flags.join(" ")}`, async () => {
    const erase = flags.includes("--erase") ? 1 : 0;
    const write = flags.includes("--write") ? 1 : 0;
    const fragment = `#clock=${texts[0]}&period=${texts[1]}&duration=${texts[2]}&erase=${erase}&write=${write}`;
    const { page, errors, context } = await openWithClipboard(fragment);
    const bytes = JSON.parse(cli(["--json", ...flags, "--", ...texts])).texts.bytes;
    const expected = [
      bytes.map((b) => b[2]).join(" "),
      cli(["--c", ...flags, "--", ...texts]),
      bytes.map((b) => b[0]).join(" "),
    ];
    for (let form = 0; form < 3; form++) {
      const got = await copied(page, form);
      assert.equal(got.text, expected[form]);
      assert.equal(got.status, "Скопировано: " + expected[form]);
    }
    assert.equal(await page.textContent("#copy-preview"), expected.join("\n"));
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test("after a refusal the old bytes, out of date, are not handed over", async () => {
  const { page, errors, context } = await openWithClipboard("#clock=4МГц&period=1000мкс&duration=250мкс");
  assert.equal((await copied(page, 0)).text, "24 F9 3E");
  await page.fill("#duration", "2000");
  assert.notEqual(await page.textContent("#message"), "");
  for (let form = 0; form < 3; form++) {
    const got = await copied(page, form);
    assert.equal(got.text, "(nothing)");
    assert.equal(got.status, "Нечего копировать: для этих данных байтов нет.");
  }
  assert.equal(await page.textContent("#copy-preview"), "");
  await page.fill("#duration", "250");
  assert.equal((await copied(page, 2)).text, "00100100 11111001 00111110");
  assert.deepEqual(errors, []);
  await context.close();
});
