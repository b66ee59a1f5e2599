# Shared build settings of the project's own targets.

# Warnings for our code only; Qt and system headers come in as system includes.
function(mv_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /utf-8)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra)
  endif()
endfunction()

# mv_library(<name> SOURCES ... LIBS ...): one static library per source folder.
function(mv_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  mv_warnings(${name})
endfunction()

# mv_test(<name> SOURCES ... LIBS ... [DOIS_LOCALES]): one QtTest executable,
# run headless by CTest. With DOIS_LOCALES it runs twice, under a point and a
# comma locale (<name> and <name>_pt_BR): numbers must not depend on the
# environment the program happens to start in.
function(mv_test name)
  cmake_parse_arguments(ARG "DOIS_LOCALES" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  mv_warnings(${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(ambiente "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false")
  add_test(NAME ${name} COMMAND ${name})
  if(ARG_DOIS_LOCALES)
    add_test(NAME ${name}_pt_BR COMMAND ${name})
    set_tests_properties(${name}_pt_BR PROPERTIES TIMEOUT ${ARG_TIMEOUT}
      ENVIRONMENT "${ambiente};LC_ALL=pt_BR.UTF-8" LABELS "${ARG_LABELS}")
    set(ambiente "${ambiente};LC_ALL=en_US.UTF-8")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "${ambiente}" LABELS "${ARG_LABELS}")
endfunction()
