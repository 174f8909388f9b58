; The per-user installer and uninstaller of 3D_Zentrope, made by the release
; target (release/package.cmake) with
;   makensis -DPRODUCT_NSH=product.nsh -DSTAGE=folder -DOUTFILE=setup.exe
; Silent forms: setup.exe /S [/D=folder], 3D_Zentrope-uninstall.exe /S.

Unicode true
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma

!include "${PRODUCT_NSH}"
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh

!define PRODUCT "3D_Zentrope"
!define HOST "${PRODUCT}.scr"
!define RENDERER "${PRODUCT}.dll"
!define SETTINGS "${PRODUCT}.ini"
; Named after the product: the folder may be shared with other programs.
!define UNINSTALLER "${PRODUCT}-uninstall.exe"
; The name earlier installs gave it, which other programs use too.
!define EARLIER_UNINSTALLER "Uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define DESKTOP_KEY "Control Panel\Desktop"
!define SCREEN_SAVER_VALUE "SCRNSAVE.EXE"
; Where the uninstaller finds the screensaver setting to give back.
!define PREVIOUS_SAVER_VALUE "PreviousScreenSaver"
!define SHORTCUT_FOLDER "$SMPROGRAMS\${PRODUCT}"
; How long a silent install waits for a running copy to end.
!define SILENT_WAIT_MS 30000

Name "${PRODUCT} ${PRODUCT_VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${PRODUCT_VERSION}"

VIProductVersion "${PRODUCT_FILE_VERSION}"
VIFileVersion "${PRODUCT_FILE_VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "CompanyName" "${PRODUCT_PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PRODUCT_PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${PRODUCT_VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${PRODUCT_VERSION}"

!define MUI_ICON "${PRODUCT_ICON}"
!define MUI_UNICON "${PRODUCT_ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

; The standard text speaks of closing programs and rebooting; neither applies.
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(OpenScreenSaverSettings)"
!define MUI_FINISHPAGE_RUN_FUNCTION OpenScreenSaverSettings
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowFinishPage
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
; Uninstalling needs no space: no "Space required: 0.0 KB".
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.HideSpaceRequired
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one for systems in neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"
!include strings.nsh

; The installer and the uninstaller each get a copy of these functions
; (NSIS gives the uninstaller's the prefix "un.").
!macro DEFINE_SHARED_FUNCTIONS un

; Pushes 1 when the file exists and cannot be opened for writing: a running
; program's file is locked. Pushes 0 otherwise.
Function ${un}FileInUse
  Exch $0
  Push $1
  StrCpy $1 0
  ${If} ${FileExists} $0
    ClearErrors
    FileOpen $0 $0 a
    ${If} ${Errors}
      StrCpy $1 1
    ${Else}
      FileClose $0
    ${EndIf}
  ${EndIf}
  StrCpy $0 $1
  Pop $1
  Exch $0
FunctionEnd

; Returns (in $0) 1 while a copy of the host or the renderer runs from $INSTDIR.
Function ${un}ProgramsInUse
  Push "$INSTDIR\${HOST}"
  Call ${un}FileInUse
  Pop $0
  ${If} $0 == 0
    Push "$INSTDIR\${RENDERER}"
    Call ${un}FileInUse
    Pop $0
  ${EndIf}
FunctionEnd

; Comes back once neither program runs. Interactively the user may retry or
; give up; silently it waits up to SILENT_WAIT_MS. Giving up aborts before
; anything has changed.
Function ${un}WaitUntilProgramsEnd
  Push $0
  Push $1
  StrCpy $1 0
  ${Do}
    Call ${un}ProgramsInUse
    ${If} $0 == 0
      ${Break}
    ${EndIf}
    ${If} ${Silent}
      ${If} $1 >= ${SILENT_WAIT_MS}
        DetailPrint "$(ProgramRunning)"
        Abort
      ${EndIf}
      Sleep 500
      IntOp $1 $1 + 500
    ${ElseIf} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" IDCANCEL`
      Abort
    ${EndIf}
  ${Loop}
  Pop $1
  Pop $0
FunctionEnd

; Pushes the short (8.3) form of a path, as the system's own Install command
; stores a screensaver; empty when the file does not exist.
Function ${un}ShortPath
  Exch $0
  ClearErrors
  GetFullPathName /SHORT $0 $0
  ${If} ${Errors}
    StrCpy $0 ""
  ${EndIf}
  Exch $0
FunctionEnd

; Returns (in $0) 1 when the current screensaver is this folder's host.
Function ${un}ScreenSaverIsOurs
  Push $1
  StrCpy $0 0
  ReadRegStr $1 HKCU "${DESKTOP_KEY}" "${SCREEN_SAVER_VALUE}"
  ${If} $1 != ""
    Push $1
    Call ${un}ShortPath
    Pop $1
    Push "$INSTDIR\${HOST}"
    Call ${un}ShortPath
    Pop $0
    ${If} $0 != ""
    ${AndIf} $0 == $1
      StrCpy $0 1
    ${Else}
      StrCpy $0 0
    ${EndIf}
  ${EndIf}
  Pop $1
FunctionEnd

!macroend
!insertmacro DEFINE_SHARED_FUNCTIONS ""
!insertmacro DEFINE_SHARED_FUNCTIONS "un."

; The Start-menu entries, by name in every language: an earlier install in
; another language is replaced, and the uninstaller removes either.
!macro DELETE_SHORTCUTS
  Delete "${SHORTCUT_FOLDER}\${SHORTCUT_RUN_EN}.lnk"
  Delete "${SHORTCUT_FOLDER}\${SHORTCUT_SETTINGS_EN}.lnk"
  Delete "${SHORTCUT_FOLDER}\${SHORTCUT_UNINSTALL_EN}.lnk"
  Delete "${SHORTCUT_FOLDER}\${SHORTCUT_RUN_JA}.lnk"
  Delete "${SHORTCUT_FOLDER}\${SHORTCUT_SETTINGS_JA}.lnk"
  Delete "${SHORTCUT_FOLDER}\${SHORTCUT_UNINSTALL_JA}.lnk"
!macroend

; An earlier install's uninstaller goes only when it is ours: when our own
; uninstall entry, not yet rewritten, names that very file. Another
; program's uninstaller of the same name in a shared folder stays.
Function RemoveEarlierUninstaller
  Push $0
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "UninstallString"
  ${If} $0 == '"$INSTDIR\${EARLIER_UNINSTALLER}"'
    Delete "$INSTDIR\${EARLIER_UNINSTALLER}"
  ${EndIf}
  Pop $0
FunctionEnd

Section "$(SectionProgram)" SectionProgram
  SectionIn RO
  Call WaitUntilProgramsEnd

  ; The settings file beside them is the user's and stays as it is.
  SetOutPath "$INSTDIR"
  File "${STAGE}\${HOST}"
  File "${STAGE}\${RENDERER}"
  Call RemoveEarlierUninstaller
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  !insertmacro DELETE_SHORTCUTS
  CreateDirectory "${SHORTCUT_FOLDER}"
  ; By default only Escape ends the run it starts: its description says so.
  CreateShortcut "${SHORTCUT_FOLDER}\$(ShortcutRun).lnk" "$INSTDIR\${HOST}" "/s" "$INSTDIR\${HOST}" 0 \
      SW_SHOWNORMAL "" "$(ShortcutRunDescription)"
  CreateShortcut "${SHORTCUT_FOLDER}\$(ShortcutSettings).lnk" "$INSTDIR\${HOST}" "/c" "$INSTDIR\${HOST}" 0
  CreateShortcut "${SHORTCUT_FOLDER}\$(ShortcutUninstall).lnk" "$INSTDIR\${UNINSTALLER}"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${PRODUCT_VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PRODUCT_PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${HOST},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${PRODUCT_URL}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The previous screensaver is remembered for the uninstaller, unless it is
; already ours (an install over an earlier one).
Section "$(SectionScreenSaver)" SectionScreenSaver
  Call ScreenSaverIsOurs
  ${If} $0 == 0
    ClearErrors
    ReadRegStr $1 HKCU "${DESKTOP_KEY}" "${SCREEN_SAVER_VALUE}"
    ${If} ${Errors}
      DeleteRegValue HKCU "${UNINSTALL_KEY}" "${PREVIOUS_SAVER_VALUE}"
    ${Else}
      WriteRegStr HKCU "${UNINSTALL_KEY}" "${PREVIOUS_SAVER_VALUE}" $1
    ${EndIf}
  ${EndIf}
  Push "$INSTDIR\${HOST}"
  Call ShortPath
  Pop $0
  WriteRegStr HKCU "${DESKTOP_KEY}" "${SCREEN_SAVER_VALUE}" $0
SectionEnd

; The finish page offers the screen saver settings only when the option
; made 3D_Zentrope the current screensaver.
Function ShowFinishPage
  ${IfNot} ${SectionIsSelected} ${SectionScreenSaver}
    SendMessage $mui.FinishPage.Run ${BM_SETCHECK} ${BST_UNCHECKED} 0
    ShowWindow $mui.FinishPage.Run ${SW_HIDE}
  ${EndIf}
FunctionEnd

Function OpenScreenSaverSettings
  ${If} ${SectionIsSelected} ${SectionScreenSaver}
    Exec '"$SYSDIR\control.exe" desk.cpl,,@screensaver'
  ${EndIf}
FunctionEnd

; Returns (in $0) 1 when the product's uninstall entry names this folder as
; the install's. A copy of the uninstaller run in another folder leaves the
; entry, and the screensaver it keeps to give back, to the real install.
Function un.EntryIsOurs
  Push $1
  StrCpy $0 0
  ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $1 != ""
    ; Short forms, so that the long and the 8.3 spelling of one folder match.
    Push $1
    Call un.ShortPath
    Pop $1
    Push $INSTDIR
    Call un.ShortPath
    Pop $0
    ${If} $0 != ""
    ${AndIf} $0 == $1
      StrCpy $0 1
    ${Else}
      StrCpy $0 0
    ${EndIf}
  ${EndIf}
  Pop $1
FunctionEnd

Var EntryIsOurs

Section "un.$(UnSectionProgram)" UnSectionProgram
  SectionIn RO
  Call un.WaitUntilProgramsEnd
  Call un.EntryIsOurs
  StrCpy $EntryIsOurs $0

  ; While the host is still there to compare its path with.
  Call un.ScreenSaverIsOurs
  ${If} $0 == 1
  ${AndIf} $EntryIsOurs == 1
    ClearErrors
    ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "${PREVIOUS_SAVER_VALUE}"
    ${If} ${Errors}
      DeleteRegValue HKCU "${DESKTOP_KEY}" "${SCREEN_SAVER_VALUE}"
    ${Else}
      WriteRegStr HKCU "${DESKTOP_KEY}" "${SCREEN_SAVER_VALUE}" $1
    ${EndIf}
  ${EndIf}

  Delete "$INSTDIR\${HOST}"
  Delete "$INSTDIR\${RENDERER}"
  Call un.DeleteUninstaller
  !insertmacro DELETE_SHORTCUTS
  RMDir "${SHORTCUT_FOLDER}"
  ${If} $EntryIsOurs == 1
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd

; The uninstaller runs from a copy of itself in the temporary folder, which
; the first copy starts as it ends. NOTE: until that first process has fully
; ended the system keeps its file in use, and on a busy machine that takes a
; while: tries again for up to 10 s.
Function un.DeleteUninstaller
  Push $0
  StrCpy $0 0
  ${Do}
    Delete "$INSTDIR\${UNINSTALLER}"
    ${IfNot} ${FileExists} "$INSTDIR\${UNINSTALLER}"
    ${OrIf} $0 >= 10000
      ${Break}
    ${EndIf}
    Sleep 250
    IntOp $0 $0 + 250
  ${Loop}
  Pop $0
FunctionEnd

Function un.HideSpaceRequired
  ShowWindow $mui.ComponentsPage.SpaceRequired ${SW_HIDE}
FunctionEnd

; Off by default, and so in a silent uninstall.
Section /o "un.$(SectionRemoveSettings)" UnSectionRemoveSettings
  Delete "$INSTDIR\${SETTINGS}"
SectionEnd

; Only an empty folder goes.
Section "-un.RemoveFolder"
  RMDir "$INSTDIR"
SectionEnd
