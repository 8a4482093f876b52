// The fields typed key by key, by keyboard alone: the visible results, the
// fields that follow, the address, Back and Forward.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launch, open, result, byteTable, cli, typeInto } from "./browser.mjs";

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

async function unit(page, id, steps) {
  await page.focus("#" + id + "-unit");
  for (let i = 0; i < steps; i++) await page.keyboard.press("ArrowDown");
}

function expectedBytes(clock, period, duration, flags = []) {
  return JSON.parse(cli(["--json", "--nearest", ...flags, "--", clock, period, duration])).texts.bytes;
}

// [clock, its unit steps, period, unit steps, duration, unit steps, the texts the core reads]
const typed = [
  ["4", 0, "1000", 0, "250", 0, ["4МГц", "1000мкс", "250мкс"]],
  ["4,5", 0, "1", 1, "0,25", 1, ["4,5МГц", "1мс", "0,25мс"]],
  ["4.5", 0, "1", 1, "0.25", 1, ["4.5МГц", "1мс", "0.25мс"]],
  ["32768", 2, "0,1", 2, "10", 1, ["32768Гц", "0,1с", "10мс"]],
  ["3686,4", 1, "999", 0, "1", 0, ["3686,4кГц", "999мкс", "1мкс"]],
];

for (const [clock, cu, period, pu, duration, du, texts] of typed) {
  test(`typed ${texts.join(" ")}`, async () => {
    const { page, requests, context } = await open(browser);
    await typeInto(page, "clock", clock);
    await unit(page, "clock", cu);
    await typeInto(page, "period", period);
    await unit(page, "period", pu);
    await typeInto(page, "duration", duration);
    await unit(page, "duration", du);
    assert.deepEqual(await byteTable(page), expectedBytes(...texts));
    assert.equal(await result(page), cli(["--json", "--nearest", "--", ...texts]));
    assert.deepEqual(requests, []);
    await context.close();
  });
}

test("period and frequency follow each other; the duty ratio follows both", async () => {
  const { page, context } = await open(browser);
  await typeInto(page, "clock", "4");
  await typeInto(page, "period", "1000");
  assert.equal(await page.inputValue("#frequency"), "1");
  assert.equal(await page.$eval("#frequency-unit", (s) => s.value), "кГц");
  await typeInto(page, "duration", "250");
  assert.equal(await page.inputValue("#duty"), "4");
  await typeInto(page, "frequency", "3");
  assert.equal(await page.inputValue("#period"), "333,333333333333");
  assert.equal(await page.$eval("#period-unit", (s) => s.value), "мкс");
  // The frequency typed is what the core reads for the second quantity.
  assert.equal(await result(page), cli(["--json", "--nearest", "4МГц", "3кГц", "250мкс"]));
  await context.close();
});

test("the check boxes, by Space, go into the case", async () => {
  const { page, context } = await open(browser, "#clock=4МГц&period=1000мкс&duration=250мкс&erase=0&write=0");
  await page.focus("#erase");
  await page.keyboard.press("Space");
  await page.focus("#write");
  await page.keyboard.press("Space");
  assert.equal(await result(page), cli(["--json", "--nearest", "--erase", "--write", "4МГц", "1000мкс", "250мкс"]));
  assert.deepEqual(await byteTable(page), expectedBytes("4МГц", "1000мкс", "250мкс", ["--erase", "--write"]));
  assert.match(await page.evaluate(() => location.hash), /&erase=1&write=1$/);
  await context.close();
});

test("the address follows typing; Back and Forward step through it", async () => {
  const { page, context } = await open(browser);
  await typeInto(page, "clock", "4");
  await typeInto(page, "period", "1000");
  await typeInto(page, "duration", "25");
  const hash = () => page.evaluate(() => decodeURIComponent(location.hash));
  assert.equal(await hash(), "#clock=4МГц&period=1000мкс&duration=25мкс&erase=0&write=0");
  await page.keyboard.type("0");
  assert.equal(await hash(), "#clock=4МГц&period=1000мкс&duration=250мкс&erase=0&write=0");
  const at250 = await result(page);
  await page.goBack();
  await page.waitForFunction(() => document.getElementById("duration").value === "25");
  assert.equal(await hash(), "#clock=4МГц&period=1000мкс&duration=25мкс&erase=0&write=0");
  assert.equal(await result(page), cli(["--json", "--nearest", "4МГц", "1000мкс", "25мкс"]));
  await page.goForward();
  await page.waitForFunction(() => document.getElementById("duration").value === "250");
  assert.equal(await result(page), at250);
  assert.deepEqual(await byteTable(page), expectedBytes("4МГц", "1000мкс", "250мкс"));
  await context.close();
});

test("a refusal shows its message beside the fields, in no dialog, and marks the old results", async () => {
  const { page, context } = await open(browser, "#clock=4МГц&period=1000мкс&duration=250мкс");
  const dialogs = [];
  page.on("dialog", (d) => {
    dialogs.push(d.message());
    d.dismiss();
  });
  await typeInto(page, "duration", "2000");
  // The last case with bytes was 200 мкс, typed on the way.
  const before = JSON.parse(cli(["--json", "--nearest", "4МГц", "1000мкс", "200мкс"])).texts.bytes;
  const refusal = JSON.parse(cli(["--json", "--nearest", "4МГц", "1000мкс", "2000мкс"]));
  assert.equal(await page.textContent("#message"), refusal.error.message);
  assert.equal(await page.evaluate(() => document.body.classList.contains("stale")), true);
  assert.equal(await page.isVisible("#stale-note"), true);
  assert.deepEqual(await byteTable(page), before);
  await typeInto(page, "clock", "1,,5");
  const error = JSON.parse(cli(["--json", "--nearest", "1,,5МГц", "1000мкс", "2000мкс"]));
  assert.equal(await page.textContent("#message"), error.error.message);
  await typeInto(page, "duration", "250");
  await typeInto(page, "clock", "4");
  assert.equal(await page.textContent("#message"), "");
  assert.equal(await page.isVisible("#stale-note"), false);
  assert.deepEqual(dialogs, []);
  await context.close();
});
