// The crystal ranking over the shipped list or the user's own, which the
// browser keeps (localStorage) until it is set back.
const Crystals = {
  key: "tirvalo.clocks",
  stored() {
    try {
      return localStorage.getItem(Crystals.key);
    } catch (e) {
      return null;  // storage refused (a file:// page under some settings)
    }
  },
  keep(text) {
    try {
      if (text === null) localStorage.removeItem(Crystals.key);
      else localStorage.setItem(Crystals.key, text);
    } catch (e) {
      // Not kept: the list still ranks for this visit.
    }
  },
  rank() {
    const list = $("crystal-list").value;
    const shipped = Core.call("tv_shipped_clocks", [], []);
    Crystals.keep(list === shipped ? null : list);
    const texts = Fields.texts();
    const got = Core.call("tv_crystals", ["string", "string", "string", "number", "number"],
      [list === shipped ? "" : list, texts.period, texts.duration, texts.erase ? 1 : 0, texts.write ? 1 : 0]);
    const body = $("crystal-table").tBodies[0];
    const head = $("crystal-table").tHead.rows[0];
    clear(body);
    clear(head);
    $("crystal-count").textContent = "";
    if (got.startsWith("!")) {
      $("crystal-message").textContent = got.slice(1);
      return;
    }
    $("crystal-message").textContent = "";
    // The count, the titles, then a row each: the command line's table.
    const [count, titles, ...rows] = got.replace(/\n$/, "").split("\n");
    $("crystal-count").textContent = count;
    const columns = titles.split("\t");
    for (const title of columns) head.appendChild(element("th", title, { scope: "col" }));
    for (const line of rows) {
      const cells = line.split("\t");
      const row = body.insertRow();
      row.appendChild(element("th", cells[0], { scope: "row" }));
      for (let c = 1; c < cells.length; c++) row.insertCell().textContent = cells[c];
      // A refused clock: its message across the rest of the row.
      if (cells.length < columns.length) {
        row.cells[cells.length - 1].colSpan = columns.length - cells.length + 1;
        row.className = "mark-warning";
      }
    }
  },
  start() {
    $("crystal-list").value = Crystals.stored() ?? Core.call("tv_shipped_clocks", [], []);
    $("crystal-rank").addEventListener("click", Crystals.rank);
    $("crystal-reset").addEventListener("click", () => {
      Crystals.keep(null);
      $("crystal-list").value = Core.call("tv_shipped_clocks", [], []);
      Crystals.rank();
    });
  },
};
