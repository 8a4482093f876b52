// «Лист настройки»: the window's sheet for one A4 page, printed by the
// browser (the print style shows this view alone).
const Sheet = {
  render(report, hex) {
    const sheet = $("sheet");
    clear(sheet);
    const data = Results.current;
    if (!data) return;
    sheet.appendChild(element("h3", "Лист настройки генератора импульсов"));
    sheet.appendChild(element("p", "Tirvalo " + data.version + ", " + new Date().toLocaleDateString("ru-RU")));
    sheet.appendChild(element("h4", "Исходные данные"));
    const input = data.input;
    const inputs = ["Тактовая частота: " + input.clock, "Период или частота импульсов: " + input.period,
      "Длительность импульсов: " + input.duration,
      "Стереть данные из EEPROM: " + (input.erase ? "да" : "нет"),
      "Записать данные в EEPROM: " + (input.write ? "да" : "нет")];
    for (const line of inputs) sheet.appendChild(element("p", line));
    sheet.appendChild(element("h4", "Данные для загрузки в контроллер: " + hex));
    const table = element("table");
    table.appendChild(element("caption", "Байты"));
    const head = table.createTHead().insertRow();
    // The window's order: bin, dec, hex.
    for (const name of ["", "bin", "dec", "hex"]) head.appendChild(element(name ? "th" : "td", name, name ? { scope: "col" } : {}));
    const body = table.createTBody();
    data.texts.bytes.forEach((texts, i) => {
      const row = body.insertRow();
      row.appendChild(element("th", "Байт " + (i + 1), { scope: "row" }));
      for (const t of texts) row.insertCell().textContent = t;
    });
    sheet.appendChild(table);
    const lines = report.split("\n").filter((l) => l);
    const section = (title, pick, none) => {
      sheet.appendChild(element("h4", title));
      const chosen = lines.filter(pick);
      if (!chosen.length) sheet.appendChild(element("p", none));
      for (const line of chosen) sheet.appendChild(element("p", line));
    };
    section("Что дадут байты", (l) => !/^(Байт|Ближайш|Внимание)/.test(l), "");
    section("Ближайшие байты", (l) => l.startsWith("Ближайш"), "Рассчитанные байты уже ближайшие.");
    section("Предупреждения", (l) => l.startsWith("Внимание"), "Предупреждений нет.");
    sheet.appendChild(element("h4", "Импульсы"));
    const pulses = $("pulses").firstChild;
    if (pulses) sheet.appendChild(pulses.cloneNode(true));
  },
  start() {
    $("print").addEventListener("click", () => window.print());
  },
};
