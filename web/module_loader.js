// Runs first, in the page's head: the module's binary (gzipped, base64 in
// TirvaloPacked) is unpacked and compiled while the browser reads the rest
// of the page.
const TirvaloCompiled = (() => {
  // An older browser gets a message (90-main.js) instead of a page that
  // never starts.
  if (typeof DecompressionStream === "undefined" || typeof WebAssembly === "undefined") {
    return Promise.reject(new Error("unsupported"));
  }
  let packed;
  if (Uint8Array.fromBase64) {
    packed = Uint8Array.fromBase64(TirvaloPacked);
  } else {
    const text = atob(TirvaloPacked);
    packed = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) packed[i] = text.charCodeAt(i);
  }
  const binary = new Response(packed).body.pipeThrough(new DecompressionStream("gzip"));
  return WebAssembly.compileStreaming(new Response(binary, { headers: { "Content-Type": "application/wasm" } }));
})();
