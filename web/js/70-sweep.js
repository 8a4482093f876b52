// The sweep's table renders only the rows in view: the core gives those
// rows, a screenful at a time, however many the sweep has. Past the height
// a browser can scroll, the scroll position maps onto the rows in
// proportion.
const SweepView = {
  rows: 0,
  columns: 0,
  rowHeight: 26,
  visible: 16,
  maxHeight: 8000000,
  make() {
    const v = (id) => $(id).value;
    const got = Core.call("tv_sweep",
      ["string", "number", "string", "string", "string", "number", "string", "number", "number"],
      [Fields.quantity("clock"), Number(v("sweep-of")), v("sweep-start"), v("sweep-stop"), v("sweep-step"),
        Number(v("sweep-holds")), v("sweep-fixed"), $("erase").checked ? 1 : 0, $("write").checked ? 1 : 0]);
    if (got.startsWith("!")) {
      $("sweep-message").textContent = got.slice(1);
      SweepView.rows = 0;
    } else {
      $("sweep-message").textContent = "";
      const [count, titles] = got.split("\n");
      SweepView.rows = Number(count);
      SweepView.columns = titles.split("\t").length;
      const head = $("sweep-table").tHead.rows[0];
      clear(head);
      for (const title of titles.split("\t")) head.appendChild(element("th", title, { scope: "col" }));
    }
    $("sweep-count").textContent = "Строк: " + SweepView.rows;
    $("sweep-spacer").style.height = Math.min(SweepView.rows * SweepView.rowHeight, SweepView.maxHeight) + "px";
    $("sweep-viewport").scrollTop = 0;
    SweepView.draw();
  },
  firstInView() {
    const box = $("sweep-viewport");
    const last = Math.max(0, SweepView.rows - SweepView.visible);
    // The spacer's height, not the box's: the table itself moves within it.
    const room = $("sweep-spacer").offsetHeight - box.clientHeight;
    if (room <= 0) return 0;
    return Math.min(last, Math.round(Math.min(1, box.scrollTop / room) * last));
  },
  draw() {
    const box = $("sweep-viewport");
    const body = $("sweep-table").tBodies[0];
    const first = SweepView.firstInView();
    const text = SweepView.rows ? Core.call("tv_sweep_rows", ["number", "number"], [first, SweepView.visible]) : "";
    const lines = text ? text.replace(/\n$/, "").split("\n") : [];
    // Rows are kept and refilled as the view moves: marks, then the cells.
    while (body.rows.length > lines.length) body.deleteRow(-1);
    lines.forEach((line, i) => {
      const [marks, ...cells] = line.split("\t");
      const row = body.rows[i] || body.insertRow();
      while (row.cells.length > cells.length) row.deleteCell(-1);
      if (!row.cells.length) row.appendChild(element("th", "", { scope: "row" }));
      while (row.cells.length < cells.length) row.insertCell();
      cells.forEach((text, c) => { row.cells[c].textContent = text; });
      // A refused row: its message across the rest of the row.
      row.cells[cells.length - 1].colSpan = SweepView.columns - cells.length + 1;
      row.dataset.marks = marks;
      row.className = marks.includes("E") || marks.includes("W") ? "mark-warning" : marks.includes("P") ? "mark-prescaler" : "";
    });
    $("sweep-table").style.top = box.scrollTop + "px";
  },
  // The whole sweep as the shared writer's CSV, made in pieces and saved
  // by the browser as a file.
  csvText(spreadsheet) {
    const parts = [];
    const piece = 20000;
    for (let first = 0; first < SweepView.rows; first += piece) {
      parts.push(Core.call("tv_sweep_csv", ["number", "number", "number"], [first, piece, spreadsheet ? 1 : 0]));
    }
    return parts;
  },
  save(spreadsheet) {
    if (!SweepView.rows) return;
    const blob = new Blob(SweepView.csvText(spreadsheet), { type: "text/csv;charset=utf-8" });
    const link = element("a", "", { download: spreadsheet ? "sweep-tables.csv" : "sweep.csv" });
    link.href = URL.createObjectURL(blob);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  },
  start() {
    $("sweep-csv-table").addEventListener("click", () => SweepView.save(true));
    $("sweep-csv-programs").addEventListener("click", () => SweepView.save(false));
    $("sweep-form").addEventListener("submit", (event) => {
      event.preventDefault();
      SweepView.make();
    });
    let pending = false;
    $("sweep-viewport").addEventListener("scroll", () => {
      if (pending) return;
      pending = true;
      requestAnimationFrame(() => {
        pending = false;
        SweepView.draw();
      });
    });
  },
};
