// Wiring: every change computes at once; the address follows.
const Page = {
  compute(record) {
    if (Fields.empty()) {
      Results.clearAll();
      return;
    }
    const texts = Fields.texts();
    Results.show(Core.caseJson(texts.clock, texts.period, texts.duration, texts.erase, texts.write));
    if (record) Address.record(texts);
    for (const hook of Page.hooks) hook();
  },
  hooks: [],
  showView(name) {
    for (const tab of document.querySelectorAll(".view-tab")) {
      tab.setAttribute("aria-pressed", String(tab.dataset.view === name));
    }
    for (const view of document.querySelectorAll(".view")) view.hidden = view.id !== "view-" + name;
    if (!Fields.empty()) for (const hook of Page.hooks) hook();
  },
  fromAddress() {
    if (Address.apply(location.hash)) Page.compute(false);
  },
  start() {
    for (const id of ["clock", "period", "frequency", "duration"]) {
      const typed = () => {
        Fields.edited(id);
        if (id === "period" || id === "frequency") {
          Fields.second = id;
          Fields.followFrom(id);
        }
        Fields.updateDuty();
        Page.compute(true);
      };
      $(id).addEventListener("input", typed);
      $(id + "-unit").addEventListener("change", typed);
    }
    for (const id of ["erase", "write"]) $(id).addEventListener("change", () => Page.compute(true));
    $("case").addEventListener("submit", (event) => {
      event.preventDefault();
      Page.compute(true);
    });
    for (const tab of document.querySelectorAll(".view-tab")) {
      tab.addEventListener("click", () => Page.showView(tab.dataset.view));
    }
    Details.start();
    SweepView.start();
    Sheet.start();
    Tolerance.start();
    window.addEventListener("popstate", Page.fromAddress);
    window.addEventListener("hashchange", Page.fromAddress);
    Page.fromAddress();
    // The browser's storage takes tens of milliseconds to open: read after
    // the first result is drawn.
    setTimeout(() => {
      Crystals.start();
      document.body.dataset.ready = "1";
    }, 0);
  },
};

Core.ready = Core.load().then((module) => {
  Core.module = module;
  Page.start();
});
TirvaloCompiled.catch(() => {
  $("message").textContent =
    "Этот браузер не может запустить расчёт: нужен браузер с WebAssembly и DecompressionStream " +
    "(Chrome или Edge 80, Firefox 113, Safari 16.4 или новее).";
  document.body.dataset.failed = "1";
});
