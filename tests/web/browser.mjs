// Debian's chromium under playwright, the page opened from its file, and
// every request the page makes recorded.
import { chromium } from "playwright-core";
import { execFileSync, spawnSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const pagePath = process.env.TIRVALO_PAGE || path.join(root, "build-web/tirvalo.html");
export const pageUrl = pathToFileURL(pagePath).href;
export const cliPath = process.env.TIRVALO_CLI || path.join(root, "build/cli/tirvalo-cli");

export async function launch() {
  const args = ["--disable-gpu"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return chromium.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args });
}

// A fresh page with its requests recorded; `fragment` opens a link.
export async function open(browser, fragment = "") {
  const context = await browser.newContext({ locale: "ru-RU" });
  const page = await context.newPage();
  const requests = [];
  const errors = [];
  page.on("request", (r) => {
    if (r.url() !== pageUrl + fragment && !r.url().startsWith(pageUrl)) requests.push(r.url());
  });
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => {
    if (m.type() === "error") errors.push(m.text());
  });
  await page.goto(pageUrl + fragment);
  await page.waitForFunction(() => document.body.dataset.ready === "1");
  return { page, requests, errors, context };
}

// Replaces a field's text key by key, as a person types it.
export async function typeInto(page, id, text) {
  await page.focus("#" + id);
  await page.keyboard.press("Control+A");
  await page.keyboard.press("Backspace");
  for (const key of text) await page.keyboard.type(key);
}

export async function result(page) {
  return page.evaluate(() => document.body.dataset.result);
}

// The visible byte table: [[bin, dec, hex] x 3].
export async function byteTable(page) {
  return page.$$eval("#bytes tbody tr", (rows) =>
    rows.map((r) => Array.from(r.querySelectorAll("td"), (c) => c.textContent)));
}

// tirvalo-cli's output (standard output, trailing newline dropped), whatever
// its exit status.
export function cli(args) {
  try {
    return execFileSync(cliPath, args, { encoding: "utf8", maxBuffer: 1 << 30, env: { ...process.env, LC_ALL: "C.UTF-8" } }).replace(/\n$/, "");
  } catch (e) {
    return String(e.stdout).replace(/\n$/, "");
  }
}

// tirvalo-cli's message in Russian (its standard error under LANGUAGE=ru,
// each line's program name and the usage hint dropped): the core's text.
export function cliMessage(args) {
  const run = spawnSync(cliPath, args, { encoding: "utf8", env: { ...process.env, LC_ALL: "C.UTF-8", LANGUAGE: "ru" } });
  return run.stderr.split("\n").filter((l) => l && !l.includes("--help"))
    .map((l) => l.replace(/^tirvalo-cli: /, "")).join("\n");
}
