// The entry fields: each quantity is its number text and its unit
// selector, composed into the one text the core reads ("4МГц"). A text from
// a link is handed on as given (its own unit text, its blanks) until its
// field or unit is changed; one that the fields cannot hold (no unit, an
// unknown one, or one of the other kind) stands whole in its field.
const Fields = {
  // Which of period and frequency was typed last: it is the one computed.
  second: "period",
  quantity(id) {
    const field = $(id);
    if (field.dataset.given !== undefined) return field.dataset.given;
    return field.value.trim() + $(id + "-unit").value;
  },
  texts() {
    return {
      clock: Fields.quantity("clock"),
      period: Fields.quantity(Fields.second),
      duration: Fields.quantity("duration"),
      erase: $("erase").checked,
      write: $("write").checked,
    };
  },
  empty() {
    return !$("clock").value && !$("period").value && !$("frequency").value && !$("duration").value;
  },
  unitPosition(id) {
    return $(id + "-unit").selectedIndex;
  },
  // Puts a quantity text into a field and its selector.
  place(id, text, kind) {
    const field = $(id);
    const parts = Core.split(text);
    field.dataset.given = text;
    field.dataset.whole = parts.kind === kind ? "0" : "1";
    field.value = parts.kind === kind ? parts.number : text;
    if (parts.kind === kind) $(id + "-unit").selectedIndex = parts.position;
  },
  // Typed into: the field's own text and unit from now on.
  edited(id) {
    delete $(id).dataset.given;
    $(id).dataset.whole = "0";
  },
  // The other of period and frequency follows the one typed.
  followFrom(id) {
    const other = id === "period" ? "frequency" : "period";
    if ($(id).dataset.whole === "1") return;
    const got = Core.follow(id === "period", $(id).value.trim(), Fields.unitPosition(id));
    if (!got) return;
    $(other).value = got[0];
    Fields.edited(other);
    $(other + "-unit").selectedIndex = got[1];
  },
  updateDuty() {
    const period = $("period"), duration = $("duration");
    if (period.dataset.whole === "1" || duration.dataset.whole === "1") return;
    const text = Core.duty(period.value.trim(), Fields.unitPosition("period"), duration.value.trim(),
      Fields.unitPosition("duration"));
    if (text) $("duty").value = text;
  },
};
