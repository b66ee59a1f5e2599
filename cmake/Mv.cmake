# Shared build settings of the project's own targets.

include(${CMAKE_CURRENT_LIST_DIR}/PchQt.cmake)

# Warnings for our code only; Qt and system headers come in as system includes.
# With MV_WERROR (the test command's build) a new warning fails the build.
function(mv_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /utf-8 $<$<BOOL:${MV_WERROR}>:/WX>)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${MV_WERROR}>:-Werror>)
  endif()
endfunction()

# mv_fuzz(<name> LIBS ... INSTRUMENTA ... TESTE <test> SEMENTES ... [AMBIENTE ...]):
# the fuzz target <name>.cpp of a reader. With clang and MV_BUILD_FUZZ it is a
# libFuzzer target, and the libraries of INSTRUMENTA, where the paths to find
# are, are instrumented too. Otherwise it is built with the plain driver
# (tests/reportengine/fuzz_driver.cpp), and the test TESTE runs it once over
# each seed file of SEMENTES.
function(mv_fuzz name)
  cmake_parse_arguments(ARG "" "TESTE" "LIBS;INSTRUMENTA;SEMENTES;AMBIENTE" ${ARGN})
  if(MV_BUILD_FUZZ)
    foreach(biblioteca ${ARG_INSTRUMENTA})
      target_compile_options(${biblioteca} PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
    endforeach()
    add_executable(${name} ${name}.cpp)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  else()
    add_executable(${name} ${name}.cpp ${PROJECT_SOURCE_DIR}/tests/reportengine/fuzz_driver.cpp)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  mv_warnings(${name})
  if(NOT MV_BUILD_FUZZ)
    add_test(NAME ${ARG_TESTE} COMMAND ${name} ${ARG_SEMENTES})
    if(ARG_AMBIENTE)
      set_tests_properties(${ARG_TESTE} PROPERTIES ENVIRONMENT "${ARG_AMBIENTE}")
    endif()
  endif()
endfunction()

# mv_library(<name> SOURCES ... LIBS ...): the one library of a source folder.
# It exports only its own folder's headers, as "<folder>/<header>.h", through
# forwarding headers in the build tree; a file that includes a header of a
# library it does not link fails to compile. With Qt, the same holds for the
# Qt modules: a logic library links Qt Core (Gui where painting is the logic),
# so a widget include there fails too.
function(mv_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  get_filename_component(pasta ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(raiz ${CMAKE_BINARY_DIR}/include/${name})
  file(GLOB cabecalhos CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(cabecalho ${cabecalhos})
    get_filename_component(arquivo ${cabecalho} NAME)
    file(CONFIGURE OUTPUT ${raiz}/${pasta}/${arquivo}
         CONTENT "#include \"${cabecalho}\"\n" @ONLY)
  endforeach()
  target_include_directories(${name} PUBLIC ${raiz})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  mv_warnings(${name})
  mv_pch_usa(${name} ${ARG_LIBS})
  # tests/arquitetura compares each library's links with docs/architecture.md.
  set_property(GLOBAL APPEND PROPERTY MV_BIBLIOTECAS ${name})
endfunction()

# mv_test(<name> SOURCES ... LIBS ... [DOIS_LOCALES] [TIMEOUT <s>] [LABELS ...]
#         [DEFINICOES ...] [DEPENDE <target>...] [SEPARADO]): one QtTest class,
# run headless by CTest as <name> under a fixed locale (C.UTF-8), whatever the
# calling shell has. With DOIS_LOCALES it runs twice, under a point and a
# comma locale (<name> with en_US.UTF-8 and <name>_pt_BR): numbers must not
# depend on the environment the program happens to start in. DEFINICOES are
# its files' compile definitions, DEPENDE what must be built before it runs.
#
# The tests of a folder that link the same libraries share one program,
# testes_<folder>, made at the end of the folder: a program per class cost a
# link and a moc run per class, and a window test's link takes seconds. Each
# test file keeps its own main (QTEST_MAIN), renamed per file; the program's
# first argument names the class, the rest go to QtTest, and <name> stays a
# target that builds the program. One class alone:
#   build/tests/<folder>/testes_<folder> <name> [QtTest options]
# A test alone in its kind is a program of its own, <name>, as before; so is
# one marked SEPARADO, whose file defines something another file of the
# folder defines differently (one program would hold both definitions; the
# test arquitetura_testes_juntos looks for such clashes).
function(mv_test name)
  cmake_parse_arguments(ARG "DOIS_LOCALES;SEPARADO" "TIMEOUT" "SOURCES;LIBS;LABELS;DEFINICOES;DEPENDE"
                        ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  foreach(campo SOURCES LIBS LABELS DEFINICOES DEPENDE TIMEOUT DOIS_LOCALES SEPARADO)
    set_property(DIRECTORY PROPERTY MV_TESTE_${name}_${campo} "${ARG_${campo}}")
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY MV_TESTES ${name})
  get_property(agendado DIRECTORY PROPERTY MV_TESTES_AGENDADOS)
  if(NOT agendado)
    set_property(DIRECTORY PROPERTY MV_TESTES_AGENDADOS TRUE)
    cmake_language(DEFER CALL mv_testes_da_pasta)
  endif()

  set(ambiente "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;LANGUAGE=")
  set_property(DIRECTORY APPEND PROPERTY MV_TESTES_CTEST ${name})
  set_property(DIRECTORY PROPERTY MV_CTEST_${name}_CLASSE ${name})
  if(ARG_DOIS_LOCALES)
    set_property(DIRECTORY PROPERTY MV_CTEST_${name}_AMBIENTE "${ambiente};LC_ALL=en_US.UTF-8")
    set_property(DIRECTORY APPEND PROPERTY MV_TESTES_CTEST ${name}_pt_BR)
    set_property(DIRECTORY PROPERTY MV_CTEST_${name}_pt_BR_CLASSE ${name})
    set_property(DIRECTORY PROPERTY MV_CTEST_${name}_pt_BR_AMBIENTE "${ambiente};LC_ALL=pt_BR.UTF-8")
  else()
    set_property(DIRECTORY PROPERTY MV_CTEST_${name}_AMBIENTE "${ambiente};LC_ALL=C.UTF-8")
  endif()
endfunction()

# The folder's tests, grouped by what they link, as programs and CTest entries.
function(mv_testes_da_pasta)
  get_filename_component(pasta ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  get_property(testes DIRECTORY PROPERTY MV_TESTES)
  set(tipos "")
  foreach(teste IN LISTS testes)
    get_property(libs DIRECTORY PROPERTY MV_TESTE_${teste}_LIBS)
    get_property(separado DIRECTORY PROPERTY MV_TESTE_${teste}_SEPARADO)
    list(SORT libs)
    string(MAKE_C_IDENTIFIER "${libs}" tipo)
    if(separado OR NOT MV_TESTES_JUNTOS)
      set(tipo separado_${teste})
    endif()
    list(APPEND tipos ${tipo})
    set_property(DIRECTORY APPEND PROPERTY MV_TESTES_TIPO_${tipo} ${teste})
  endforeach()
  list(REMOVE_DUPLICATES tipos)

  set(numero 1)
  foreach(tipo IN LISTS tipos)
    get_property(membros DIRECTORY PROPERTY MV_TESTES_TIPO_${tipo})
    list(GET membros 0 primeiro)
    get_property(libs DIRECTORY PROPERTY MV_TESTE_${primeiro}_LIBS)
    list(LENGTH membros quantos)
    if(quantos EQUAL 1)
      set(programa ${primeiro})
      get_property(fontes DIRECTORY PROPERTY MV_TESTE_${primeiro}_SOURCES)
      get_property(definicoes DIRECTORY PROPERTY MV_TESTE_${primeiro}_DEFINICOES)
      add_executable(${programa} ${fontes})
      if(definicoes)
        target_compile_definitions(${programa} PRIVATE ${definicoes})
      endif()
    else()
      set(programa testes_${pasta})
      if(numero GREATER 1)
        string(APPEND programa _${numero})
      endif()
      math(EXPR numero "${numero} + 1")
      mv_programa_de_testes(${programa} ${membros})
      set_property(GLOBAL APPEND PROPERTY MV_PROGRAMAS_DE_TESTES ${programa})
    endif()
    target_link_libraries(${programa} PRIVATE Qt6::Test ${libs})
    target_include_directories(${programa} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    mv_warnings(${programa})
    mv_pch_usa(${programa} ${libs})
    # A test's moc output is included by its own file: the generated file is
    # empty, and loading the precompiled header would be all its cost.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${programa}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    foreach(teste IN LISTS membros)
      get_property(depende DIRECTORY PROPERTY MV_TESTE_${teste}_DEPENDE)
      if(depende)
        add_dependencies(${programa} ${depende})
      endif()
      set_property(DIRECTORY PROPERTY MV_TESTE_${teste}_PROGRAMA ${programa})
    endforeach()
  endforeach()

  get_property(entradas DIRECTORY PROPERTY MV_TESTES_CTEST)
  foreach(entrada IN LISTS entradas)
    get_property(teste DIRECTORY PROPERTY MV_CTEST_${entrada}_CLASSE)
    get_property(programa DIRECTORY PROPERTY MV_TESTE_${teste}_PROGRAMA)
    get_property(ambiente DIRECTORY PROPERTY MV_CTEST_${entrada}_AMBIENTE)
    get_property(prazo DIRECTORY PROPERTY MV_TESTE_${teste}_TIMEOUT)
    get_property(rotulos DIRECTORY PROPERTY MV_TESTE_${teste}_LABELS)
    if(programa STREQUAL teste)
      add_test(NAME ${entrada} COMMAND ${programa})
    else()
      add_test(NAME ${entrada} COMMAND ${programa} ${teste})
    endif()
    set_tests_properties(${entrada} PROPERTIES TIMEOUT ${prazo} ENVIRONMENT "${ambiente}"
                         LABELS "${rotulos}")
  endforeach()
endfunction()

# QtTest's QTEST_MAIN_WRAPPER (behind QTEST_MAIN, QTEST_GUILESS_MAIN and
# QTEST_APPLESS_MAIN), as the installed qtest.h defines it, with its main
# named @MV_PRINCIPAL@.
function(mv_qtest_main_renomeado saida)
  get_property(definicao GLOBAL PROPERTY MV_QTEST_MAIN_WRAPPER)
  if(NOT definicao)
    get_target_property(pastas Qt6::Test INTERFACE_INCLUDE_DIRECTORIES)
    list(FILTER pastas INCLUDE REGEX "/QtTest$")
    file(READ "${pastas}/qtest.h" texto)
    string(REGEX MATCH "#define QTEST_MAIN_WRAPPER\\(([^\n\\\\]|\\\\\n)*" definicao "${texto}")
    string(FIND "${definicao}" "int main(" posicao)
    if(posicao EQUAL -1)
      message(FATAL_ERROR "o qtest.h (${pastas}) não define main em QTEST_MAIN_WRAPPER: "
                          "cmake/Mv.cmake não consegue juntar as classes de teste num programa")
    endif()
    string(REPLACE "int main(" "int @MV_PRINCIPAL@(" definicao "${definicao}")
    set_property(GLOBAL PROPERTY MV_QTEST_MAIN_WRAPPER "${definicao}")
  endif()
  set(${saida} "${definicao}" PARENT_SCOPE)
endfunction()

# mv_programa_de_testes(<program> <test>...): one program for several test
# classes. Each test's .cpp is compiled through a generated file that makes
# QtTest's main wrapper define mv_teste_<name> instead of main and includes
# it; nothing else in the file changes. The .cpp itself stays a source (not
# compiled) so that AUTOMOC writes the .moc it includes.
function(mv_programa_de_testes programa)
  mv_qtest_main_renomeado(wrapper)
  set(gerados ${CMAKE_CURRENT_BINARY_DIR}/${programa}_fontes)
  set(fontes "")
  set(declaracoes "")
  set(tabela "")
  foreach(teste IN LISTS ARGN)
    get_property(proprias DIRECTORY PROPERTY MV_TESTE_${teste}_SOURCES)
    get_property(definicoes DIRECTORY PROPERTY MV_TESTE_${teste}_DEFINICOES)
    foreach(fonte IN LISTS proprias)
      list(APPEND fontes ${fonte})
      if(NOT fonte MATCHES "\\.cpp$")
        continue()
      endif()
      get_filename_component(caminho ${fonte} ABSOLUTE)
      get_filename_component(arquivo ${fonte} NAME)
      set_source_files_properties(${fonte} PROPERTIES HEADER_FILE_ONLY ON)
      set(embrulho ${gerados}/${teste}/${arquivo})
      set(MV_PRINCIPAL mv_teste_${teste})
      file(CONFIGURE OUTPUT ${embrulho} @ONLY CONTENT
           "// ${teste} in ${programa}: QTEST_MAIN defines ${MV_PRINCIPAL}, not main.\n#include <QTest>\n#undef QTEST_MAIN_WRAPPER\n${wrapper}\n\n#include \"${caminho}\"\n")
      list(APPEND fontes ${embrulho})
      set_source_files_properties(${embrulho} PROPERTIES COMPILE_DEFINITIONS "${definicoes}")
    endforeach()
    string(APPEND declaracoes "int mv_teste_${teste}(int, char **);\n")
    string(APPEND tabela "        {\"${teste}\", mv_teste_${teste}},\n")
    add_custom_target(${teste})
    add_dependencies(${teste} ${programa})
  endforeach()
  set(principal ${gerados}/principal.cpp)
  file(CONFIGURE OUTPUT ${principal} @ONLY CONTENT
"// The program of several test classes: the first argument names the class,
// the rest go to QtTest. The class sees its own name as the program's name,
// as when it was a program of its own.
#include <cstdio>
#include <cstring>

${declaracoes}
int main(int argc, char *argv[])
{
    struct Teste
    {
        const char *nome;
        int (*principal)(int, char **);
    };
    static const Teste testes[] = {
${tabela}    };
    if (argc >= 2) {
        for (const Teste &teste : testes) {
            if (std::strcmp(argv[1], teste.nome) == 0)
                return teste.principal(argc - 1, argv + 1);
        }
    }
    std::fprintf(stderr, \"Uso: %s <teste> [opções do QtTest]\\nTestes:\", argv[0]);
    for (const Teste &teste : testes)
        std::fprintf(stderr, \" %s\", teste.nome);
    std::fprintf(stderr, \"\\n\");
    return 2;
}
")
  add_executable(${programa} ${fontes} ${principal})
  set_source_files_properties(${principal} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
