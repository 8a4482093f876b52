// The results of the current case, from the JSON the core's writer gives.
const Results = {
  current: null,  // the parsed JSON of the last case with bytes
  show(json) {
    document.body.dataset.result = json;
    // For the benchmark: from navigation to the first result.
    if (!performance.getEntriesByName("first-result").length) performance.mark("first-result");
    const data = JSON.parse(json);
    const message = $("message");
    if (data.error) {
      message.textContent = data.error.message;
      document.body.classList.toggle("stale", Results.current !== null);
      $("stale-note").hidden = Results.current === null;
      return data;
    }
    message.textContent = "";
    document.body.classList.remove("stale");
    $("stale-note").hidden = true;
    Results.current = data;
    $("prescaler").textContent = data.texts.prescaler;
    const rows = $("bytes").tBodies[0].rows;
    data.texts.bytes.forEach((texts, i) => {
      texts.forEach((text, j) => { rows[i].cells[j + 1].textContent = text; });
    });
    $("duration-step").textContent = data.texts.duration_step.join(" ");
    $("max-period").textContent = data.texts.max_period.join(" ");
    return data;
  },
  clearAll() {
    delete document.body.dataset.result;
    $("message").textContent = "";
  },
};
