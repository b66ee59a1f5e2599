# cmake -DLIGACOES=<file> -DDOC=<docs/architecture.md> -DLOGICA=common,balance,... -P VerificaLigacoes.cmake
#
# What each library links is what docs/architecture.md says it links. LIGACOES
# is written at configure time from the targets themselves, one line per
# library: "<library>|<folder>|<project libraries>|<Qt modules>", lists
# separated by commas. The doc's table "| library | folder | Qt | links |"
# must list the same project libraries (links) and Qt modules (Qt; Core is
# implied by every Qt module, words in parentheses are remarks), and the
# drawing above it must name every library. A logic library links no window
# library and no widget module, whatever the doc says.

cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" logica "${LOGICA}")
get_filename_component(nome_doc "${DOC}" NAME)

# Lines of a text as a list (no ';' or brackets survive to confuse list splitting).
function(mv_linhas texto saida)
  string(REPLACE ";" "," texto "${texto}")
  string(REPLACE "[" "(" texto "${texto}")
  string(REPLACE "]" ")" texto "${texto}")
  string(REPLACE "\n" ";" texto "${texto}")
  set(${saida} "${texto}" PARENT_SCOPE)
endfunction()

# "Core, SerialPort (+ hidapi)" -> Core;SerialPort, with Core always in.
function(mv_modulos texto saida)
  string(REGEX REPLACE "\\([^)]*\\)" "" texto "${texto}")
  string(REPLACE "," ";" lista "${texto}")
  set(modulos Core)
  foreach(m IN LISTS lista)
    string(STRIP "${m}" m)
    if(NOT m STREQUAL "")
      list(APPEND modulos "${m}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES modulos)
  set(${saida} "${modulos}" PARENT_SCOPE)
endfunction()

# One error in `erros` for each item of `estao` missing from `deviam`: the
# message with the item in place of '@'.
function(mv_falta estao deviam mensagem)
  foreach(item IN LISTS estao)
    if(NOT item IN_LIST deviam)
      string(REPLACE "@" "${item}" texto "${mensagem}")
      list(APPEND erros "${texto}")
    endif()
  endforeach()
  set(erros "${erros}" PARENT_SCOPE)
endfunction()

# The section "Libraries": its drawing and its table.
file(READ "${DOC}" texto)
string(FIND "${texto}" "\n## Libraries" inicio)
if(inicio EQUAL -1)
  message(FATAL_ERROR "${nome_doc} não tem a seção \"## Libraries\"")
endif()
string(SUBSTRING "${texto}" ${inicio} -1 secao)
string(REGEX MATCH "\n## Libraries\n(.*)" secao "${secao}")
string(FIND "${CMAKE_MATCH_1}" "\n## " fim)
string(SUBSTRING "${CMAKE_MATCH_1}" 0 ${fim} secao)
string(REGEX MATCH "```([^`]*)```" desenho "${secao}")

mv_linhas("${secao}" linhas)
set(colunas_ok FALSE)
set(doc_bibliotecas "")
foreach(linha IN LISTS linhas)
  if(linha MATCHES "^\\| *library *\\| *folder *\\| *Qt *\\| *links *\\|")
    set(colunas_ok TRUE)
  elseif(linha MATCHES "^\\| *`(mv_[a-z_]+)` *\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|")
    set(b "${CMAKE_MATCH_1}")
    set(celula_pasta "${CMAKE_MATCH_2}")
    set(celula_qt "${CMAKE_MATCH_3}")
    set(celula_links "${CMAKE_MATCH_4}")
    list(APPEND doc_bibliotecas ${b})
    string(REGEX MATCH "[^` ]+" doc_pasta_${b} "${celula_pasta}")
    mv_modulos("${celula_qt}" doc_qt_${b})
    string(REGEX MATCHALL "mv_[a-z_]+" doc_libs_${b} "${celula_links}")
  endif()
endforeach()
if(NOT colunas_ok)
  message(FATAL_ERROR "a seção \"Libraries\" de ${nome_doc} não tem a tabela "
                      "\"| library | folder | Qt | links |\"")
endif()

# What the build links, as read from the targets at configure time.
set(bibliotecas "")
file(STRINGS "${LIGACOES}" registros REGEX "^[^#]")
foreach(registro IN LISTS registros)
  if(NOT registro MATCHES "^([^|]+)\\|([^|]*)\\|([^|]*)\\|([^|]*)$")
    message(FATAL_ERROR "linha ilegível em ${LIGACOES}: ${registro}")
  endif()
  set(b "${CMAKE_MATCH_1}")
  set(pasta_${b} "${CMAKE_MATCH_2}")
  string(REPLACE "," ";" libs_${b} "${CMAKE_MATCH_3}")
  set(qt_${b} "${CMAKE_MATCH_4}")
  mv_modulos("${qt_${b}}" qt_${b})
  list(APPEND bibliotecas ${b})
endforeach()

set(erros "")
foreach(b IN LISTS bibliotecas)
  set(pasta "${pasta_${b}}")
  set(libs "${libs_${b}}")
  set(qt "${qt_${b}}")
  set(cmakelists "${pasta}/CMakeLists.txt")

  # The layering rule first: a logic library stays below every window.
  get_filename_component(nome_pasta "${pasta}" NAME)
  if(nome_pasta IN_LIST logica)
    foreach(l IN LISTS libs)
      get_filename_component(pasta_l "${pasta_${l}}" NAME)
      if(NOT pasta_l IN_LIST logica)
        list(APPEND erros "${b} é de lógica e liga a biblioteca de janelas ${l} (${cmakelists})")
      endif()
    endforeach()
    foreach(m IN LISTS qt)
      if(m MATCHES "Widgets|PrintSupport")
        list(APPEND erros "${b} é de lógica e liga Qt6::${m} (${cmakelists})")
      endif()
    endforeach()
  endif()

  if(NOT b IN_LIST doc_bibliotecas)
    list(APPEND erros "${b} (${pasta}) não está na tabela de ${nome_doc}")
    continue()
  endif()
  if(NOT desenho MATCHES "${b}([^a-z_]|$)")
    list(APPEND erros "${b} não está no desenho da seção \"Libraries\" de ${nome_doc}")
  endif()
  if(NOT doc_pasta_${b} STREQUAL pasta)
    list(APPEND erros "${nome_doc} põe ${b} em ${doc_pasta_${b}}, mas ela é de ${pasta}")
  endif()
  mv_falta("${libs}" "${doc_libs_${b}}"
           "${b} liga @ (${cmakelists}), mas a coluna links de ${nome_doc} não diz")
  mv_falta("${doc_libs_${b}}" "${libs}"
           "${nome_doc} diz que ${b} liga @, mas ${cmakelists} não liga")
  mv_falta("${qt}" "${doc_qt_${b}}"
           "${b} liga Qt6::@ (${cmakelists}), mas a coluna Qt de ${nome_doc} não diz")
  mv_falta("${doc_qt_${b}}" "${qt}"
           "${nome_doc} diz que ${b} usa Qt @, mas ${cmakelists} não liga Qt6::@")
endforeach()
foreach(b IN LISTS doc_bibliotecas)
  if(NOT b IN_LIST bibliotecas)
    list(APPEND erros "${nome_doc} lista ${b}, que não é uma biblioteca do projeto")
  endif()
endforeach()

list(LENGTH erros quantos)
if(quantos GREATER 0)
  list(JOIN erros "\n  " texto)
  message(FATAL_ERROR "${quantos} divergência(s) entre as ligações e ${nome_doc}:\n  ${texto}")
endif()
