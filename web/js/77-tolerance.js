// The tolerance band of the case in the fields: the writer's lines as a
// table of names and ranges.
const Tolerance = {
  show() {
    const t = Fields.texts();
    const got = Core.call("tv_tolerance", ["string", "string", "string", "number", "number", "string"],
      [t.clock, t.period, t.duration, t.erase ? 1 : 0, t.write ? 1 : 0, $("tolerance-ppm").value]);
    const body = $("tolerance-table").tBodies[0];
    clear(body);
    $("tolerance-message").textContent = got.startsWith("!") ? got.slice(1) : "";
    if (got.startsWith("!")) return;
    for (const line of got.split("\n")) {
      if (!line) continue;
      const at = line.indexOf(": ");
      const row = body.insertRow();
      row.appendChild(element("th", line.slice(0, at), { scope: "row" }));
      row.insertCell().textContent = line.slice(at + 2);
    }
  },
  start() {
    $("tolerance-form").addEventListener("submit", (event) => {
      event.preventDefault();
      Tolerance.show();
    });
  },
};
