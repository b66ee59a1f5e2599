# cmake -DPROGRAMAS=<program>,... -DOBJETOS_<program>=<its objects> -DNM=<nm>
#       [-DCXXFILT=<c++filt>] -P VerificaTestesJuntos.cmake
#
# The test classes of a folder that share one program (mv_test in
# cmake/Mv.cmake) stay apart: a symbol that two of its files define as weak
# (an inline function, a template or a specialization of it) must be the
# same in both, or the linker keeps one and the other file silently runs
# code it was not compiled with. Two definitions of different sizes are
# taken as different. mv_test(... SEPARADO) gives such a test a program of
# its own.

string(REPLACE "," ";" programas "${PROGRAMAS}")
set(erros "")
foreach(nome_programa IN LISTS programas)
  # One object per test file, in <program>_fontes/<test>/; the rest hold the
  # program's main and moc output.
  set(objetos ${OBJETOS_${nome_programa}})
  list(FILTER objetos INCLUDE REGEX "_fontes/[^/]+/[^/]+\\.o$")
  if(NOT objetos)
    message(FATAL_ERROR "${nome_programa}: nenhum objeto de teste")
  endif()
  set(vistos "")
  foreach(objeto IN LISTS objetos)
    get_filename_component(pasta_objeto "${objeto}" DIRECTORY)
    get_filename_component(teste "${pasta_objeto}" NAME)
    execute_process(COMMAND "${NM}" -S --defined-only "${objeto}" OUTPUT_VARIABLE saida
                    RESULT_VARIABLE resultado)
    if(NOT resultado EQUAL 0)
      message(FATAL_ERROR "${NM} falhou em ${objeto}")
    endif()
    string(REPLACE ";" "," saida "${saida}")
    string(REPLACE "[" "(" saida "${saida}")
    string(REPLACE "]" ")" saida "${saida}")
    string(REGEX MATCHALL "[0-9a-f]+ [0-9a-f]+ [WVu] [^\n]+" simbolos "${saida}")
    foreach(simbolo IN LISTS simbolos)
      string(REGEX MATCH "^[0-9a-f]+ ([0-9a-f]+) . (.+)$" _ "${simbolo}")
      set(tamanho "${CMAKE_MATCH_1}")
      set(nome "${CMAKE_MATCH_2}")
      string(MD5 chave "${nome}")
      if(NOT DEFINED tamanho_${chave})
        set(tamanho_${chave} ${tamanho})
        set(teste_${chave} ${teste})
        list(APPEND vistos ${chave})
      elseif(NOT tamanho_${chave} STREQUAL tamanho)
        if(CXXFILT)
          execute_process(COMMAND "${CXXFILT}" "${nome}" OUTPUT_VARIABLE nome
                          OUTPUT_STRIP_TRAILING_WHITESPACE)
        endif()
        list(APPEND erros "${nome_programa}: ${teste_${chave}} e ${teste} definem ${nome} de modos diferentes")
      endif()
    endforeach()
  endforeach()
  foreach(chave IN LISTS vistos)
    unset(tamanho_${chave})
  endforeach()
endforeach()

list(LENGTH erros quantos)
if(quantos GREATER 0)
  list(JOIN erros "\n  " texto)
  message(FATAL_ERROR "${quantos} definição(ões) em conflito nos programas de testes juntos "
                      "(dê ao teste um programa próprio com mv_test(... SEPARADO)):\n  ${texto}")
endif()
