// The tolerance band and the calibration of the case in the fields: the
// writers' lines as tables of names and values.
function showLines(got, table, message) {
  const body = $(table).tBodies[0];
  clear(body);
  $(message).textContent = got.startsWith("!") ? got.slice(1) : "";
  if (got.startsWith("!")) return;
  for (const line of got.split("\n")) {
    if (!line) continue;
    const at = line.indexOf(": ");
    const row = body.insertRow();
    if (at < 0) {
      // A heading of the lines under it («…:»), or a sentence of its own.
      const heading = line.endsWith(":");
      row.appendChild(element(heading ? "th" : "td", line, heading ? { scope: "colgroup", colspan: "2" } : { colspan: "2" }));
      continue;
    }
    row.appendChild(element("th", line.slice(0, at), { scope: "row" }));
    row.insertCell().textContent = line.slice(at + 2);
  }
}

const Tolerance = {
  show() {
    const t = Fields.texts();
    const got = Core.call("tv_tolerance", ["string", "string", "string", "number", "number", "string"],
      [t.clock, t.period, t.duration, t.erase ? 1 : 0, t.write ? 1 : 0, $("tolerance-ppm").value]);
    // The bounds' table first: its titles and two rows, tabs between cells.
    const lines = got.startsWith("!") ? [] : got.split("\n");
    const head = $("tolerance-bounds").tHead.rows[0];
    const body = $("tolerance-bounds").tBodies[0];
    clear(head);
    clear(body);
    if (lines.length >= 3) {
      for (const title of lines[0].split("\t")) head.appendChild(element("th", title, { scope: "col" }));
      for (const line of lines.slice(1, 3)) {
        const row = body.insertRow();
        line.split("\t").forEach((cell, i) => {
          if (i === 0) row.appendChild(element("th", cell, { scope: "row" }));
          else row.insertCell().textContent = cell;
        });
      }
    }
    showLines(got.startsWith("!") ? got : lines.slice(3).join("\n"), "tolerance-table", "tolerance-message");
  },
  calibrate() {
    const t = Fields.texts();
    const got = Core.call("tv_calibrate", ["string", "string", "string", "number", "number", "number", "string"],
      [t.clock, t.period, t.duration, t.erase ? 1 : 0, t.write ? 1 : 0, Number($("calibration-what").value),
        $("calibration-value").value]);
    showLines(got, "calibration-table", "calibration-message");
  },
  start() {
    $("tolerance-form").addEventListener("submit", (event) => {
      event.preventDefault();
      Tolerance.show();
    });
    $("calibration-form").addEventListener("submit", (event) => {
      event.preventDefault();
      Tolerance.calibrate();
    });
  },
};
