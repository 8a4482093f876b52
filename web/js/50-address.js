// The inputs in the address's fragment, so that a link reproduces the case
// and Back and Forward step through what was typed:
//   #clock=4МГц&period=1000мкс&duration=250мкс&erase=0&write=0
const Address = {
  fragmentOf(texts) {
    const e = encodeURIComponent;
    return "#clock=" + e(texts.clock) + "&period=" + e(texts.period) + "&duration=" + e(texts.duration) +
      "&erase=" + (texts.erase ? 1 : 0) + "&write=" + (texts.write ? 1 : 0);
  },
  // The fragment's members; a member that cannot be decoded is left out.
  read(hash) {
    const got = {};
    for (const member of hash.replace(/^#/, "").split("&")) {
      const at = member.indexOf("=");
      if (at <= 0) continue;
      try {
        got[decodeURIComponent(member.slice(0, at))] = decodeURIComponent(member.slice(at + 1).replace(/\+/g, " "));
      } catch (e) {
        // A malformed escape: that member is ignored.
      }
    }
    return got;
  },
  record(texts) {
    const fragment = Address.fragmentOf(texts);
    if (location.hash !== fragment) history.pushState(null, "", fragment);
  },
  // Fills the fields from the fragment; false where it names no case.
  apply(hash) {
    const got = Address.read(hash);
    if (got.clock === undefined && got.period === undefined && got.duration === undefined) return false;
    Fields.place("clock", got.clock || "", "1");
    const second = got.period || "";
    const parts = Core.split(second);
    Fields.second = parts.kind === "1" ? "frequency" : "period";
    Fields.place(Fields.second, second, parts.kind === "1" ? "1" : "0");
    const other = Fields.second === "period" ? "frequency" : "period";
    $(other).value = "";
    Fields.edited(other);
    Fields.followFrom(Fields.second);
    Fields.place("duration", got.duration || "", "0");
    $("erase").checked = got.erase === "1";
    $("write").checked = got.write === "1";
    Fields.updateDuty();
    return true;
  },
};
