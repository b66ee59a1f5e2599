# Renders the screenshots the manual shows. A failure leaves the manual
# without pictures rather than failing the build.
file(MAKE_DIRECTORY "${SAIDA}")
file(WRITE "${SAIDA}/tela.json"
     "{ \"screens\": [ { \"name\": \"tela\", \"x\": 0, \"y\": 0, \"width\": 1366, \"height\": 768,"
     " \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }")
set(ENV{QT_QPA_PLATFORM} "offscreen:configfile=${SAIDA}/tela.json")
execute_process(COMMAND "${CAPTURAS}" "${SAIDA}" RESULT_VARIABLE resultado OUTPUT_QUIET ERROR_QUIET)
if(NOT resultado EQUAL 0)
  message(WARNING "capturas falhou (${resultado}): o manual sai sem figuras")
endif()
file(TOUCH "${SAIDA}/feito")
