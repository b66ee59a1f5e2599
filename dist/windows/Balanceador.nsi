; Installer of the Windows program, built by bash scripts/windows:
;   makensis -DVERSAO=1.0.0 -DLISTAS=<folder with arquivos.nsh and remove.nsh> -DSAIDA=<.exe>
; For the machine (Program Files, all users; needs an administrator) or for
; the current user alone (AppData\Local\Programs): the choice is a page of the
; installer, or /AllUsers or /CurrentUser with /S for a silent install.
; 64-bit, as the program: Windows on x86-64 only, and wine64 alone runs it.
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUTO "Balanceador"
!define TITULO "Balanceador de 1 e 2 planos"
!define EMPRESA "Veltrano"
!define CHAVE_DESINSTALAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUTO}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${EMPRESA}\${PRODUTO}"
; An update or the uninstaller finds the mode of the previous install here.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${CHAVE_DESINSTALAR}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "ModoInstalacao"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${CHAVE_DESINSTALAR}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh

Name "${TITULO}"
OutFile "${SAIDA}"
BrandingText "${EMPRESA} - ${PRODUTO} ${VERSAO}"
VIProductVersion "${VERSAO}.0"
VIAddVersionKey /LANG=1046 "ProductName" "${TITULO}"
VIAddVersionKey /LANG=1046 "CompanyName" "${EMPRESA}"
VIAddVersionKey /LANG=1046 "FileDescription" "Instalador do ${TITULO}"
VIAddVersionKey /LANG=1046 "FileVersion" "${VERSAO}"
VIAddVersionKey /LANG=1046 "ProductVersion" "${VERSAO}"

!define MUI_ABORTWARNING
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Balanceador.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Abrir o ${TITULO}"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "PortugueseBR"

; A file type opened by the program: the type's name, its icon, "open".
!macro Associa EXTENSAO CLASSE DESCRICAO
  WriteRegStr SHCTX "Software\Classes\${EXTENSAO}" "" "${CLASSE}"
  WriteRegStr SHCTX "Software\Classes\${CLASSE}" "" "${DESCRICAO}"
  WriteRegStr SHCTX "Software\Classes\${CLASSE}\DefaultIcon" "" "$INSTDIR\Balanceador.exe,0"
  WriteRegStr SHCTX "Software\Classes\${CLASSE}\shell\open\command" "" '"$INSTDIR\Balanceador.exe" "%1"'
!macroend
; Removed only while it still names this program: another program may have
; taken the extension since.
!macro Desassocia EXTENSAO CLASSE
  ReadRegStr $0 SHCTX "Software\Classes\${EXTENSAO}" ""
  StrCmp $0 "${CLASSE}" 0 +2
    DeleteRegKey SHCTX "Software\Classes\${EXTENSAO}"
  DeleteRegKey SHCTX "Software\Classes\${CLASSE}"
!macroend

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "O ${TITULO} precisa do Windows de 64 bits." /SD IDOK
    Abort
  ${EndIf}
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Programa"
  SetRegView 64
  !include "${LISTAS}\arquivos.nsh"
  WriteUninstaller "$INSTDIR\Desinstalar.exe"

  CreateDirectory "$SMPROGRAMS\${TITULO}"
  CreateShortcut "$SMPROGRAMS\${TITULO}\${TITULO}.lnk" "$INSTDIR\Balanceador.exe"
  CreateShortcut "$SMPROGRAMS\${TITULO}\Ajuda MV330.lnk" "$INSTDIR\Ajuda MV330.pdf"
  CreateShortcut "$SMPROGRAMS\${TITULO}\Demonstração.lnk" "$INSTDIR\Balanceador.exe" \
    '"$INSTDIR\exemplos\Demonstracao.CalBal"'
  CreateShortcut "$SMPROGRAMS\${TITULO}\Desinstalar.lnk" "$INSTDIR\Desinstalar.exe"

  !insertmacro Associa ".CalBal" "Veltrano.Balanceador.Calibracao" "Calibração do Balanceador"
  !insertmacro Associa ".BalDados" "Veltrano.Balanceador.Dados" "Dados de balanceamento"
  ; Explorer shows the new icons and "open" at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "DisplayName" "${TITULO}"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "DisplayVersion" "${VERSAO}"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "Publisher" "${EMPRESA}"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "DisplayIcon" "$INSTDIR\Balanceador.exe,0"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "ModoInstalacao" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "UninstallString" \
    '"$INSTDIR\Desinstalar.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "QuietUninstallString" \
    '"$INSTDIR\Desinstalar.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${CHAVE_DESINSTALAR}" "NoModify" 1
  WriteRegDWORD SHCTX "${CHAVE_DESINSTALAR}" "NoRepair" 1
SectionEnd

; Removes what was installed, file by file; the settings file and the
; operator's records in Documents are the operator's and stay.
Section "Uninstall"
  SetRegView 64
  !include "${LISTAS}\remove.nsh"
  Delete "$INSTDIR\Desinstalar.exe"
  RMDir "$INSTDIR"
  RMDir "$INSTDIR\.."

  Delete "$SMPROGRAMS\${TITULO}\${TITULO}.lnk"
  Delete "$SMPROGRAMS\${TITULO}\Ajuda MV330.lnk"
  Delete "$SMPROGRAMS\${TITULO}\Demonstração.lnk"
  Delete "$SMPROGRAMS\${TITULO}\Desinstalar.lnk"
  RMDir "$SMPROGRAMS\${TITULO}"

  !insertmacro Desassocia ".CalBal" "Veltrano.Balanceador.Calibracao"
  !insertmacro Desassocia ".BalDados" "Veltrano.Balanceador.Dados"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DeleteRegKey SHCTX "${CHAVE_DESINSTALAR}"
SectionEnd
