// One HTML file from the page's template: its style, the module's glue
// script, the module's binary (gzipped, in base64) and the page's scripts.
//   node assemble.mjs TEMPLATE STYLE MODULE_JS MODULE_WASM LOADER OUTPUT SCRIPT...
// The binary is gzipped because every byte of the page passes through the
// browser's parser before the first result: a third of the text to read.
import { readFileSync, writeFileSync } from "node:fs";
import { gzipSync } from "node:zlib";

const [template, style, glue, wasm, loader, output, ...scripts] = process.argv.slice(2);
const packed = gzipSync(readFileSync(wasm), { level: 9 }).toString("base64");
// The glue's own loading (a fetch of its file) is never used: the page
// hands it the module compiled (Core.load).
let script = `const TirvaloModule = (() => {\n${readFileSync(glue, "utf8")}\nreturn TirvaloModule;\n})();\n`;
for (const part of scripts) script += "\n" + readFileSync(part, "utf8");
const head = `const TirvaloPacked = "${packed}";\n${readFileSync(loader, "utf8")}`;
// Inside <script>, "</script" would end the element early.
if (/<\/script/i.test(script + head)) {
  console.error("A script holds </script: it cannot be inlined");
  process.exit(1);
}
const parts = { "/*@STYLE@*/": readFileSync(style, "utf8"), "/*@MODULE@*/": head, "/*@SCRIPT@*/": script };
let html = readFileSync(template, "utf8");
for (const [mark, text] of Object.entries(parts)) {
  if (html.split(mark).length !== 2) {
    console.error(`The template must hold ${mark} once`);
    process.exit(1);
  }
  // A function as the replacement: "$" in the texts is taken as it is.
  html = html.replace(mark, () => text);
}
try {
  writeFileSync(output, html);
} catch (e) {
  console.error(String(e));
  process.exit(1);
}
