// Screenshots of each view of the browser page (headless chromium), for the
// README: docs/web-*.png, and the printed settings sheet as a PDF's first
// page. Usage: node tools/web_screenshots.mjs [folder]
import path from "node:path";
import { launch, open } from "../tests/web/browser.mjs";

const folder = process.argv[2] || "docs";
const browser = await launch();
const { page } = await open(browser, "#clock=4МГц&period=999мкс&duration=250мкс&erase=0&write=0");
await page.setViewportSize({ width: 1000, height: 800 });
await page.screenshot({ path: path.join(folder, "web-calculation.png"), fullPage: true });
await page.click('.view-tab[data-view="details"]');
await page.fill("#decode-1", "0x24");
await page.fill("#decode-2", "249");
await page.fill("#decode-3", "62");
await page.fill("#decode-clock", "4МГц");
await page.click("#decoder button");
await page.screenshot({ path: path.join(folder, "web-details.png"), fullPage: true });
await page.click('.view-tab[data-view="plan"]');
await page.click("#sweep-form button");
await page.evaluate(() => {
  const box = document.getElementById("sweep-viewport");
  box.scrollTop = (50 / (SweepView.rows - SweepView.visible)) * (document.getElementById("sweep-spacer").offsetHeight - box.clientHeight);
});
await page.click("#crystal-rank");
await page.click("#tolerance-form button");
await page.waitForTimeout(100);
await page.screenshot({ path: path.join(folder, "web-planning.png"), fullPage: true });
await page.click('.view-tab[data-view="sheet"]');
await page.emulateMedia({ media: "print" });
await page.screenshot({ path: path.join(folder, "web-sheet.png"), fullPage: true });
await page.emulateMedia({ media: "screen" });
await page.fill("#clock", "0");
await page.click('.view-tab[data-view="calc"]');
await page.screenshot({ path: path.join(folder, "web-refusal.png"), fullPage: true });
await browser.close();
