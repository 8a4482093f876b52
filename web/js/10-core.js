// The core, compiled once per page load; every figure the page shows comes
// from one of its exported functions.
"use strict";
const Core = {
  module: null,
  ready: null,
  // The glue instantiates the module compiled in the page's head.
  load() {
    return TirvaloModule({
      instantiateWasm(imports, receive) {
        TirvaloCompiled.then((module) => WebAssembly.instantiate(module, imports)).then((instance) => receive(instance));
        return {};
      },
    });
  },
  call(name, types, args) {
    return Core.module.ccall(name, "string", types, args);
  },
  caseJson(clock, period, duration, erase, write) {
    return Core.call("tv_case", ["string", "string", "string", "number", "number"],
      [clock, period, duration, erase ? 1 : 0, write ? 1 : 0]);
  },
  // [text, unit position] of the other field, or null.
  follow(toFrequency, text, unit) {
    const got = Core.call("tv_follow", ["number", "string", "number"], [toFrequency ? 1 : 0, text, unit]);
    if (!got) return null;
    const [value, position] = got.split("\t");
    return [value, Number(position)];
  },
  duty(period, periodUnit, duration, durationUnit) {
    return Core.call("tv_duty", ["string", "number", "string", "number"], [period, periodUnit, duration, durationUnit]);
  },
  // {number, kind: "0" time | "1" frequency | "", position}
  split(quantity) {
    const [number, kind, position] = Core.call("tv_split", ["string"], [quantity]).split("\t");
    return { number, kind, position: Number(position) };
  },
};
