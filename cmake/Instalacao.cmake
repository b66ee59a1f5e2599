# What `cmake --install` puts on a machine, and the Debian package CPack
# makes of it (bash scripts/pacote). Paths are relative to the install
# prefix, so the same rules serve /usr/local and the package's /usr.
include(GNUInstallDirs)

if(WIN32)
  # One folder, as Windows programs are installed: the manual beside the
  # program, where Help looks for it. A cross build takes the manual from a
  # Linux build (MV_AJUDA_PDF): its screenshots are rendered by running the
  # program's windows, which the build machine cannot do with a Windows one.
  set(MV_AJUDA_PDF "${PROJECT_BINARY_DIR}/src/app/Ajuda MV330.pdf"
      CACHE FILEPATH "Manual do operador instalado ao lado do programa")
  install(TARGETS Balanceador RUNTIME DESTINATION .)
  install(FILES "${MV_AJUDA_PDF}" DESTINATION .)
  install(FILES "${PROJECT_SOURCE_DIR}/dist/demonstracao/Demonstracao.CalBal" DESTINATION exemplos)
else()
  install(TARGETS Balanceador RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # Help finds the manual here, relative to the program (src/app/DocumentoAjuda).
  install(FILES "${PROJECT_BINARY_DIR}/src/app/Ajuda MV330.pdf" DESTINATION ${CMAKE_INSTALL_DATADIR}/balanceador)
  # The calibration made for the interface simulator's rotor, for trying the program.
  install(FILES "${PROJECT_SOURCE_DIR}/dist/demonstracao/Demonstracao.CalBal"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/balanceador/exemplos)
endif()

if(UNIX AND NOT APPLE)
  set(MV_LINUX "${PROJECT_SOURCE_DIR}/dist/linux")
  install(FILES "${MV_LINUX}/balanceador.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES "${PROJECT_SOURCE_DIR}/src/app/icones/calibrar.svg"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME balanceador.svg)
  install(FILES "${MV_LINUX}/balanceador.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  # udev reads lib/udev/rules.d under /usr; under another prefix the rule
  # is installed for reference and must be copied to /etc/udev/rules.d.
  install(FILES "${MV_LINUX}/70-mv330.rules" DESTINATION lib/udev/rules.d)

  # What Debian asks of every package: the manual page, the changelog and
  # the copyright, compressed as its policy says (gzip -9n: no name, no time).
  set(MV_DEBIAN "${PROJECT_SOURCE_DIR}/dist/debian")
  set(MV_DEBIAN_GZ "${PROJECT_BINARY_DIR}/dist/debian")
  add_custom_command(
    OUTPUT "${MV_DEBIAN_GZ}/Balanceador.1.gz" "${MV_DEBIAN_GZ}/changelog.gz"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${MV_DEBIAN_GZ}"
    COMMAND ${CMAKE_COMMAND} -E copy "${MV_DEBIAN}/Balanceador.1" "${MV_DEBIAN}/changelog"
            "${MV_DEBIAN_GZ}"
    COMMAND gzip -9nf "${MV_DEBIAN_GZ}/Balanceador.1" "${MV_DEBIAN_GZ}/changelog"
    DEPENDS "${MV_DEBIAN}/Balanceador.1" "${MV_DEBIAN}/changelog"
    VERBATIM)
  add_custom_target(documentos_debian ALL DEPENDS "${MV_DEBIAN_GZ}/Balanceador.1.gz"
                                                  "${MV_DEBIAN_GZ}/changelog.gz")
  install(FILES "${MV_DEBIAN_GZ}/Balanceador.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES "${MV_DEBIAN_GZ}/changelog.gz" "${MV_DEBIAN}/copyright"
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/balanceador)
endif()

set(CPACK_PACKAGE_NAME balanceador)
set(CPACK_PACKAGE_VENDOR "Veltrano")
set(CPACK_PACKAGE_CONTACT "Veltrano <suporte@veltrano.com.br>")
# Debian's summary must not start with the package's own name.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "balanceamento de rotores em 1 e 2 planos com a interface MV330")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Balanceamento dinâmico de rotores no campo, em um ou dois planos de correção,\n"
       "com a interface de medição MV330 (porta serial ou USB HID): calibração com\n"
       "massa de prova, correção por plano, qualidade ISO 1940 e relatórios em PDF.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.veltrano.com.br")
# The shared libraries give most dependencies; Qt's platform plugin, its SVG
# image reader (SVG pictures in reports) and the Portuguese Qt texts are
# loaded at run time, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
