# Shared build settings of the project's own targets.

# Warnings for our code only; Qt and system headers come in as system includes.
function(mv_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /utf-8)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra)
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
endfunction()

# mv_test(<name> SOURCES ... LIBS ... [DOIS_LOCALES]): one QtTest executable,
# run headless by CTest under a fixed locale (C.UTF-8), whatever the calling
# shell has. With DOIS_LOCALES it runs twice, under a point and a comma locale
# (<name> with en_US.UTF-8 and <name>_pt_BR): numbers must not depend on the
# environment the program happens to start in.
function(mv_test name)
  cmake_parse_arguments(ARG "DOIS_LOCALES" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  mv_warnings(${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(ambiente "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;LANGUAGE=")
  add_test(NAME ${name} COMMAND ${name})
  if(ARG_DOIS_LOCALES)
    add_test(NAME ${name}_pt_BR COMMAND ${name})
    set_tests_properties(${name}_pt_BR PROPERTIES TIMEOUT ${ARG_TIMEOUT}
      ENVIRONMENT "${ambiente};LC_ALL=pt_BR.UTF-8" LABELS "${ARG_LABELS}")
    set(ambiente "${ambiente};LC_ALL=en_US.UTF-8")
  else()
    set(ambiente "${ambiente};LC_ALL=C.UTF-8")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "${ambiente}" LABELS "${ARG_LABELS}")
endfunction()
