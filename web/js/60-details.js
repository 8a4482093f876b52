// The details: the writer's text report as a table of names and values,
// the pulses drawn to scale, the bytes to copy, and a decoder.
const Details = {
  copyForms: [],
  render() {
    // Computed only when in view (and on showing it): a key costs one case.
    if ($("view-details").hidden && $("view-sheet").hidden) return;
    const texts = Fields.texts();
    const args = [texts.clock, texts.period, texts.duration, texts.erase ? 1 : 0, texts.write ? 1 : 0];
    const types = ["string", "string", "string", "number", "number"];
    const report = Core.call("tv_case_text", types, args);
    if (!report) {
      // A refusal: the last details stay, marked out of date with the
      // results, but their bytes are no longer handed over.
      Details.copyForms = [];
      $("copy-preview").textContent = "";
      return;
    }
    const body = $("details-table").tBodies[0];
    clear(body);
    for (const line of report.split("\n")) {
      if (!line) continue;
      const at = line.indexOf(": ");
      const row = body.insertRow();
      row.appendChild(element("th", line.slice(0, at), { scope: "row" }));
      row.appendChild(element("td", line.slice(at + 2)));
    }
    Details.copyForms = Core.call("tv_copy_texts", types, args).split("\n");
    $("copy-preview").textContent = Details.copyForms.join("\n");
    Details.drawPulses(Results.current);
    Sheet.render();
  },
  // Two periods of the pulse train, the duration's share of each period as
  // the core achieved it.
  drawPulses(data) {
    const box = $("pulses");
    clear(box);
    if (data) box.appendChild(Details.pulses(data.achieved));
  },
  // The picture of two periods for an achieved timing.
  pulses(a) {
    const ns = "http://www.w3.org/2000/svg";
    const svg = document.createElementNS(ns, "svg");
    svg.setAttribute("viewBox", "0 0 400 100");
    svg.setAttribute("role", "img");
    svg.setAttribute("aria-label", "Два периода импульсов: длительность к периоду в масштабе");
    const share = a.period > 0 ? Math.min(1, a.duration / a.period) : 0;
    const w = 190;
    let d = "M5 80";
    for (let k = 0; k < 2; k++) {
      const x = 5 + k * w;
      d += ` L${x} 20 L${x + share * w} 20 L${x + share * w} 80 L${x + w} 80`;
    }
    const path = document.createElementNS(ns, "path");
    path.setAttribute("d", d);
    path.setAttribute("fill", "none");
    path.setAttribute("stroke", "#1f4e8c");
    path.setAttribute("stroke-width", "2");
    svg.appendChild(path);
    return svg;
  },
  async copy(form) {
    const text = Details.copyForms[form];
    if (!text) {
      $("copy-status").textContent = "Нечего копировать: для этих данных байтов нет.";
      return;
    }
    try {
      await navigator.clipboard.writeText(text);
      $("copy-status").textContent = "Скопировано: " + text;
    } catch (e) {
      $("copy-status").textContent = "Браузер не дал скопировать; текст выше можно выделить и скопировать.";
    }
  },
  decode() {
    const got = Core.call("tv_decode", ["string", "string", "string", "string"],
      [$("decode-1").value, $("decode-2").value, $("decode-3").value, $("decode-clock").value]);
    if (got.startsWith("!")) {
      $("decode-message").textContent = got.slice(1);
      $("decode-report").textContent = "";
    } else {
      $("decode-message").textContent = "";
      $("decode-report").textContent = got;
    }
  },
  start() {
    for (const button of document.querySelectorAll("button.copy")) {
      button.addEventListener("click", () => Details.copy(Number(button.dataset.form)));
    }
    $("decoder").addEventListener("submit", (event) => {
      event.preventDefault();
      Details.decode();
    });
    Page.hooks.push(Details.render);
  },
};
