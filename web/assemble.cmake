cmake_minimum_required(VERSION 3.22)
# One HTML file from the page's template: its style, the module's script
# (the WebAssembly inside it) and the page's scripts put in place.
file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)
file(READ ${MODULE} module)
# The module would first fetch() its own inlined binary, which the page's
# policy refuses (and reports); without fetch it decodes it directly.
set(script "const TirvaloModule = (() => {\nconst fetch = undefined;\n${module}\nreturn TirvaloModule;\n})();")
foreach(part IN LISTS SCRIPTS)
  file(READ ${part} text)
  string(APPEND script "\n${text}")
endforeach()
# Inside <script>, "</script" would end the element early.
string(FIND "${script}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "A script holds </script: it cannot be inlined")
endif()
string(REPLACE "/*@STYLE@*/" "${style}" page "${page}")
string(REPLACE "/*@SCRIPT@*/" "${script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
