// The tolerance band and the calibration of the case in the fields: the
// core's lines as tables of names and values.
function showLines(got, table, message) {
  const body = $(table).tBodies[0];
  clear(body);
  $(message).textContent = got.startsWith("!") ? got.slice(1) : "";
  if (got.startsWith("!")) return;
  for (const line of got.split("\n")) {
    if (!line) continue;
    const at = line.indexOf(": ");
    const row = body.insertRow();
    row.appendChild(element("th", line.slice(0, at), { scope: "row" }));
    row.insertCell().textContent = line.slice(at + 2);
  }
}

const Tolerance = {
  show() {
    const t = Fields.texts();
    const got = Core.call("tv_tolerance", ["string", "string", "string", "number", "number", "string"],
      [t.clock, t.period, t.duration, t.erase ? 1 : 0, t.write ? 1 : 0, $("tolerance-ppm").value]);
    showLines(got, "tolerance-table", "tolerance-message");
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
