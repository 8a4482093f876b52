// Small helpers: every text goes in as text, never as markup.
function $(id) {
  return document.getElementById(id);
}
function element(tag, text, attributes) {
  const e = document.createElement(tag);
  if (text !== undefined && text !== null) e.textContent = String(text);
  for (const [name, value] of Object.entries(attributes || {})) e.setAttribute(name, value);
  return e;
}
function clear(node) {
  while (node.firstChild) node.removeChild(node.firstChild);
}
