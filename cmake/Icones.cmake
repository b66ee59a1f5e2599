# mv_icones(<target> <qrc>): the drawings a .qrc lists (SVG files under the
# prefix "/icones") become resources of <target>, each rasterised at
# MV_ICONES_LADOS pixels with rsvg-convert into "<nome>-<lado>.png", under a
# .qrc of the same name, so the resource's init function keeps its name.
# The sizes are the buttons' (20, 24 and 40 pixels) at the usual pixel
# densities (1, 1.25, 1.5, 1.75 and 2) and a few more for other uses.
set(MV_ICONES_LADOS 16 20 24 25 30 32 35 36 40 42 48 50 60 64 70 80 96 128)

function(mv_icones target qrc)
  find_program(MV_RSVG rsvg-convert REQUIRED)
  get_filename_component(nome_qrc ${qrc} NAME)
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/${qrc} conteudo)
  string(REGEX MATCHALL "<file alias=\"[^\"]+\\.svg\">[^<]+</file>" entradas "${conteudo}")
  set(pasta ${CMAKE_CURRENT_BINARY_DIR}/icones_png)
  set(linhas "")
  set(pngs "")
  foreach(entrada IN LISTS entradas)
    string(REGEX MATCH "alias=\"([^\"]+)\\.svg\">([^<]+)<" _ "${entrada}")
    set(nome ${CMAKE_MATCH_1})
    set(svg ${CMAKE_CURRENT_SOURCE_DIR}/${CMAKE_MATCH_2})
    foreach(lado IN LISTS MV_ICONES_LADOS)
      set(png ${pasta}/${nome}-${lado}.png)
      add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${pasta}
        COMMAND ${MV_RSVG} -w ${lado} -h ${lado} -o ${png} ${svg}
        DEPENDS ${svg} VERBATIM)
      list(APPEND pngs ${png})
      string(APPEND linhas "    <file alias=\"${nome}-${lado}.png\">${png}</file>\n")
    endforeach()
  endforeach()
  set(gerado ${CMAKE_CURRENT_BINARY_DIR}/${nome_qrc})
  # Written only when it changes: a rewrite at every configure would rebuild
  # the resources and relink everything after them at every build.
  file(CONFIGURE OUTPUT ${gerado}
       CONTENT "<RCC>\n  <qresource prefix=\"/icones\">\n${linhas}  </qresource>\n</RCC>\n" @ONLY)
  set_source_files_properties(${gerado} PROPERTIES SKIP_AUTORCC ON)
  qt_add_resources(fontes ${gerado} OPTIONS --no-compress --no-zstd)
  target_sources(${target} PRIVATE ${fontes} ${pngs})
  list(JOIN MV_ICONES_LADOS ", " lados)
  target_compile_definitions(${target} PRIVATE "MV_ICONES_LADOS=${lados}")
endfunction()
