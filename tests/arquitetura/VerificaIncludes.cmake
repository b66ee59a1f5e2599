# cmake -DFONTES=<src> -DPASTAS=common,balance,... -DQT_WIDGETS=<QtWidgets include folder>
#       -DQT_OUTROS=<QtCore folder>,<QtGui folder> -P VerificaIncludes.cmake
#
# The logic folders include no widget header in any spelling (<QLabel>,
# <qlabel.h>, <QtWidgets/QLabel>, <QtWidgets>, "QLabel") and reach no other
# folder by a relative path ("../"), which would pass around the forwarding
# headers that keep each library to what it links. The widget headers are
# every file of the installed QtWidgets folder, less the few that Qt 6 keeps
# there for compatibility and that are QtGui's (qaction.h, qundostack.h, ...).

cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" pastas "${PASTAS}")
get_filename_component(FONTES "${FONTES}" ABSOLUTE)
string(REPLACE "," ";" outros "${QT_OUTROS}")
if(NOT IS_DIRECTORY "${QT_WIDGETS}")
  message(FATAL_ERROR "pasta de cabeçalhos do QtWidgets não encontrada: ${QT_WIDGETS}")
endif()
file(GLOB widgets RELATIVE "${QT_WIDGETS}" "${QT_WIDGETS}/*")
foreach(pasta IN LISTS outros)
  file(GLOB nomes RELATIVE "${pasta}" "${pasta}/*")
  list(REMOVE_ITEM widgets ${nomes})
endforeach()
list(TRANSFORM widgets TOLOWER)

set(erros "")
foreach(pasta IN LISTS pastas)
  if(NOT IS_DIRECTORY "${FONTES}/${pasta}")
    message(FATAL_ERROR "pasta de lógica não encontrada: ${FONTES}/${pasta}")
  endif()
  file(GLOB_RECURSE arquivos "${FONTES}/${pasta}/*.h" "${FONTES}/${pasta}/*.cpp")
  foreach(arquivo IN LISTS arquivos)
    file(RELATIVE_PATH nome_arquivo "${FONTES}" "${arquivo}")
    file(STRINGS "${arquivo}" linhas REGEX "^[ \t]*#[ \t]*include")
    foreach(linha IN LISTS linhas)
      if(NOT linha MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
        continue()
      endif()
      set(incluido "${CMAKE_MATCH_1}")
      string(TOLOWER "${incluido}" minusculo)
      if(incluido MATCHES "(^|/)\\.\\.(/|$)")
        list(APPEND erros "${nome_arquivo}: inclui por caminho relativo ${incluido}")
      elseif(incluido MATCHES "(^|/)QtWidgets(/|$)" OR minusculo IN_LIST widgets)
        list(APPEND erros "${nome_arquivo}: inclui o cabeçalho de widgets ${incluido}")
      endif()
    endforeach()
  endforeach()
endforeach()

list(LENGTH erros quantos)
if(quantos GREATER 0)
  list(JOIN erros "\n  " texto)
  message(FATAL_ERROR "${quantos} include(s) proibido(s) nas bibliotecas de lógica:\n  ${texto}")
endif()
