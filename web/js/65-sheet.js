// «Лист настройки»: the window's sheet for one A4 page, printed by the
// browser (the print style shows this view alone). Its texts are the core's
// (tv_sheet), the same as the window's sheet; the band's lines come with a
// tolerance in the tolerance view's field.
const Sheet = {
  render() {
    const sheet = $("sheet");
    clear(sheet);
    const data = Results.current;
    if (!data) return;
    const t = Fields.texts();
    const got = Core.call("tv_sheet", ["string", "string", "string", "number", "number", "string"],
      [t.clock, t.period, t.duration, t.erase ? 1 : 0, t.write ? 1 : 0, $("tolerance-ppm").value.trim()]);
    if (!got) return;
    const s = JSON.parse(got);
    const lines = (list) => {
      for (const line of list) sheet.appendChild(element("p", line));
    };
    const table = (caption, header, rows) => {
      const box = element("table");
      box.appendChild(element("caption", caption));
      const head = box.createTHead().insertRow();
      for (const name of header) head.appendChild(element(name ? "th" : "td", name, name ? { scope: "col" } : {}));
      const body = box.createTBody();
      for (const cells of rows) {
        const row = body.insertRow();
        row.appendChild(element("th", cells[0], { scope: "row" }));
        for (const cell of cells.slice(1)) row.insertCell().textContent = cell;
      }
      sheet.appendChild(box);
    };
    sheet.appendChild(element("h3", "Лист настройки генератора импульсов"));
    sheet.appendChild(element("p", "Tirvalo " + data.version + ", " + new Date().toLocaleDateString("ru-RU")));
    sheet.appendChild(element("h4", "Исходные данные"));
    lines(s.inputs);
    sheet.appendChild(element("h4", "Данные для загрузки в контроллер: " + s.bytesHex));
    lines(s.calculated);
    // The window's order: bin, dec, hex.
    table("Байты", ["", "bin", "dec", "hex"], s.bytes);
    lines(s.bitFields);
    sheet.appendChild(element("h4", "Что дадут байты"));
    table("Время и частота", ["", "Задано", "Получится", "Отклонение"], s.timing);
    if (s.tolerance.length) {
      sheet.appendChild(element("h4", "Допуск тактовой частоты"));
      lines(s.tolerance);
    }
    sheet.appendChild(element("h4", "Предупреждения"));
    lines(s.warnings.length ? s.warnings : ["Предупреждений нет."]);
    sheet.appendChild(element("h4", "Импульсы"));
    // The window draws the bytes the sheet loads: the nearest.
    sheet.appendChild(Details.pulses((data.nearest || data).achieved));
  },
  start() {
    $("print").addEventListener("click", () => window.print());
    // The band's lines follow the tolerance typed.
    $("tolerance-ppm").addEventListener("input", () => {
      if (!$("view-sheet").hidden) Sheet.render();
    });
  },
};
