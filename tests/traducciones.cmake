# Every text of the sources has its English translation: lupdate, run over a
# copy of the translations, leaves none unfinished. The copy's lines name
# those that are.
string(REPLACE "|" ";" opciones "${OPCIONES}")
configure_file(${TS} ${COPIA} COPYONLY)
execute_process(COMMAND ${LUPDATE} ${opciones} @${LISTA} -ts ${COPIA} RESULT_VARIABLE resultado OUTPUT_QUIET)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "lupdate failed")
endif()
file(STRINGS ${COPIA} lineas ENCODING UTF-8)
set(faltan "")
foreach(linea IN LISTS lineas)
  if(linea MATCHES "<source>(.*)</source>")
    set(fuente "${CMAKE_MATCH_1}")
  elseif(linea MATCHES "type=\"unfinished\"")
    string(APPEND faltan "\n  ${fuente}")
  endif()
endforeach()
if(faltan)
  message(FATAL_ERROR "Texts without an English translation (build the target update_translations, then "
                      "translate them in translations/vartelo_en.ts):${faltan}")
endif()
