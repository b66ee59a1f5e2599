# What `cmake --install` puts on a machine, and the Debian package CPack
# makes of it (bash scripts/pacote). Paths are relative to the install
# prefix, so the same rules serve /usr/local and the package's /usr.
include(GNUInstallDirs)

install(TARGETS Balanceador RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Help finds the manual here, relative to the program (src/app/DocumentoAjuda).
install(FILES "${PROJECT_BINARY_DIR}/src/app/Ajuda MV330.pdf" DESTINATION ${CMAKE_INSTALL_DATADIR}/balanceador)
# The calibration made for the interface simulator's rotor, for trying the program.
install(FILES "${PROJECT_SOURCE_DIR}/dist/demonstracao/Demonstracao.CalBal"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/balanceador/exemplos)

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
endif()

set(CPACK_PACKAGE_NAME balanceador)
set(CPACK_PACKAGE_VENDOR "Veltrano")
set(CPACK_PACKAGE_CONTACT "Veltrano <suporte@veltrano.com.br>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Balanceador de 1 e 2 planos - balanceamento de rotores")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Balanceamento dinâmico de rotores no campo, em um ou dois planos de correção,\n"
       "com a interface de medição MV330 (porta serial ou USB HID): calibração com\n"
       "massa de prova, correção por plano, qualidade ISO 1940 e relatórios em PDF.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.veltrano.com.br")
# The shared libraries give most dependencies; Qt's platform plugin and the
# Portuguese Qt texts are loaded at run time, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
