# Precompiled Qt headers (MV_PCH). Parsing Qt and the standard library is
# much of the work of compiling one of our files, so the files of each Qt
# layer (Core, Gui, Widgets: the highest Qt layer a target links) reuse one
# precompiled header, built once by a target of its own (mv_pch_<layer>) and
# shared by that layer's libraries and tests (REUSE_FROM). One per layer,
# not per library: GCC takes several times longer to write a precompiled
# header than to parse the same headers in a file, and a big header costs
# every file that loads it, so only a header shared by many files pays.
# It holds the Qt headers that two or more of the layer's files include
# (read at configure time), without QtTest: QtTest's headers test macros
# that differ per test folder (QT_TESTCASE_BUILDDIR), which would make GCC
# refuse the header. A logic library's layer holds only what that layer may
# include, so a widget include in logic still fails to compile. GCC takes a
# precompiled header only where the macros its headers tested agree; with
# -Winvalid-pch (added by CMake) and MV_WERROR a refused header fails the
# build instead of slowing it down.

# ccache caches a compilation that uses a precompiled header only when told
# that the header's macros and time macros may be taken as they are.
if(MV_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      "CCACHE_SLOPPINESS=pch_defines,time_macros" ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# The Qt modules (Core, Widgets, ...) that linking the given libraries brings,
# through the project's own libraries.
function(mv_modulos_qt saida)
  set(modulos "")
  set(vistos "")
  set(fila ${ARGN})
  list(LENGTH fila resta)
  while(resta GREATER 0)
    list(POP_FRONT fila lib)
    list(LENGTH fila resta)
    if(lib IN_LIST vistos)
      continue()
    endif()
    list(APPEND vistos ${lib})
    if(lib MATCHES "^Qt6?::(.+)$")
      list(APPEND modulos ${CMAKE_MATCH_1})
    elseif(TARGET ${lib})
      get_target_property(importado ${lib} IMPORTED)
      get_target_property(interface ${lib} INTERFACE_LINK_LIBRARIES)
      if(NOT importado AND interface)
        list(FILTER interface EXCLUDE REGEX "^\\$<")
        list(APPEND fila ${interface})
        list(LENGTH fila resta)
      endif()
    endif()
  endwhile()
  list(REMOVE_DUPLICATES modulos)
  set(${saida} "${modulos}" PARENT_SCOPE)
endfunction()

function(mv_camada_qt saida)
  if(ARGN MATCHES "(^|;)(Widgets|PrintSupport|SvgWidgets)(;|$)")
    set(${saida} Widgets PARENT_SCOPE)
  elseif(ARGN MATCHES "(^|;)(Gui|Svg)(;|$)")
    set(${saida} Gui PARENT_SCOPE)
  else()
    set(${saida} Core PARENT_SCOPE)
  endif()
endfunction()

# The Qt headers the given source files include.
function(mv_inclusoes_qt saida)
  set(nomes "")
  foreach(arquivo IN LISTS ARGN)
    if(NOT arquivo MATCHES "\\.(h|cpp)$")
      continue()
    endif()
    get_filename_component(arquivo "${arquivo}" ABSOLUTE)
    if(NOT EXISTS "${arquivo}")
      continue()
    endif()
    file(STRINGS "${arquivo}" linhas REGEX "^#include <(Qt[A-Za-z]+/)?Q[A-Za-z]+>")
    foreach(linha IN LISTS linhas)
      string(REGEX MATCH "<([^>]+)>" _ "${linha}")
      list(APPEND nomes ${CMAKE_MATCH_1})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES nomes)
  set(${saida} "${nomes}" PARENT_SCOPE)
endfunction()

# Of the given headers, those of the modules a layer may include, as
# target_precompile_headers takes them.
function(mv_cabecalhos_da_camada saida camada)
  set(modulos Core)
  if(camada STREQUAL "Gui" OR camada STREQUAL "Widgets")
    list(APPEND modulos Gui)
  endif()
  if(camada STREQUAL "Widgets")
    list(APPEND modulos Widgets)
  endif()
  set(nomes ${ARGN})
  set(pastas "")
  foreach(modulo IN LISTS modulos)
    get_target_property(p Qt6::${modulo} INTERFACE_INCLUDE_DIRECTORIES)
    list(FILTER p INCLUDE REGEX "/Qt${modulo}$")
    list(APPEND pastas ${p})
  endforeach()
  set(cabecalhos "")
  foreach(nome IN LISTS nomes)
    foreach(pasta IN LISTS pastas)
      get_filename_component(modulo "${pasta}" NAME)
      if(nome MATCHES "^${modulo}/(.+)$")
        set(arquivo "${pasta}/${CMAKE_MATCH_1}")
      else()
        set(arquivo "${pasta}/${nome}")
      endif()
      if(EXISTS "${arquivo}" AND NOT IS_DIRECTORY "${arquivo}")
        list(APPEND cabecalhos "<${nome}>")
        break()
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES cabecalhos)
  list(SORT cabecalhos)
  set(${saida} "${cabecalhos}" PARENT_SCOPE)
endfunction()

# mv_pch_usa(<target> <what it links>...): the target reuses its layer's
# header, filled at the end of the configuration, when every library and
# test has said what it includes.
function(mv_pch_usa nome)
  if(NOT MV_PCH)
    return()
  endif()
  mv_modulos_qt(modulos ${ARGN})
  mv_camada_qt(camada ${modulos})
  get_target_property(fontes ${nome} SOURCES)
  foreach(fonte IN LISTS fontes)
    mv_inclusoes_qt(nomes ${fonte})
    set_property(GLOBAL APPEND PROPERTY MV_PCH_${camada} ${nomes})
  endforeach()
  string(TOLOWER "mv_pch_${camada}" dono)
  if(NOT TARGET ${dono})
    set(fonte ${PROJECT_BINARY_DIR}/pch/${dono}.cpp)
    file(CONFIGURE OUTPUT ${fonte} CONTENT "// The precompiled Qt headers of the ${camada} layer.\n")
    add_library(${dono} OBJECT ${fonte})
    target_link_libraries(${dono} PRIVATE Qt6::${camada})
    set_target_properties(${dono} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    set_property(GLOBAL APPEND PROPERTY MV_PCH_DONOS ${camada})
  endif()
  target_precompile_headers(${nome} REUSE_FROM ${dono})
endfunction()

function(mv_pch_conclui)
  get_property(camadas GLOBAL PROPERTY MV_PCH_DONOS)
  foreach(camada IN LISTS camadas)
    # One entry per file that includes the header.
    get_property(todos GLOBAL PROPERTY MV_PCH_${camada})
    set(comuns "")
    set(unicos ${todos})
    list(REMOVE_DUPLICATES unicos)
    foreach(nome IN LISTS unicos)
      set(vezes ${todos})
      list(FILTER vezes INCLUDE REGEX "^${nome}$")
      list(LENGTH vezes n)
      if(n GREATER 1 AND NOT nome MATCHES "^Qt[A-Za-z]+$")
        list(APPEND comuns ${nome})
      endif()
    endforeach()
    mv_cabecalhos_da_camada(cabecalhos ${camada} ${comuns})
    string(TOLOWER "mv_pch_${camada}" dono)
    target_precompile_headers(${dono} PRIVATE ${cabecalhos})
  endforeach()
endfunction()
if(MV_PCH)
  cmake_language(DEFER CALL mv_pch_conclui)
endif()
