; SPDX-License-Identifier: GPL-3.0-or-later
; The classroom installer: a 64-bit per-machine install to Program Files, a Start-menu
; folder with the program and its projector entry, an optional desktop shortcut, an
; entry under installed programs, and /S for a silent roll-out (/D= for the folder).
; A teacher sees a welcome, the licence as information (the GPL needs no acceptance to
; run the program), the folder, and a finish page that offers to start the program.
; scripts/windows/package.sh defines VERSION, STAGE (the portable folder), FILES (its
; files, for the uninstaller), ICON and OUTFILE.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define APP_NAME "Максимум массива"
!define PUBLISHER "arraymax project"
!define URL "https://github.com/arraymax/arraymax"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ArrayMax"
!define MENU_FOLDER "$SMPROGRAMS\${APP_NAME}"
!define PROGRAM_SHORTCUT "${APP_NAME}.lnk"
!define PROJECTOR_SHORTCUT "Для проектора.lnk"

Name "«${APP_NAME}»"
!define CAPTION "Установка программы «${APP_NAME}» ${VERSION}"
Caption "${CAPTION}"
UninstallCaption "Удаление программы «${APP_NAME}»"
; Where NSIS would name itself at the foot of every page.
BrandingText "${APP_NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\ArrayMax"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "2026 ${PUBLISHER}, GPL-3.0-or-later"
VIAddVersionKey /LANG=0 "FileDescription" "${APP_NAME} ${VERSION}: установка"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEPAGE_TITLE "Установка программы «${APP_NAME}»"
!define MUI_WELCOMEPAGE_TEXT "«${APP_NAME}» показывает по шагам, как программа на Паскале заполняет массив случайными числами и находит в нём максимум.$\r$\n$\r$\nОна будет установлена для всех пользователей этого компьютера.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
; The licence is shown to read: the page goes on with "Далее", not "Принимаю".
!define MUI_PAGE_HEADER_TEXT "Лицензия"
!define MUI_PAGE_HEADER_SUBTEXT "Условия, на которых распространяется «${APP_NAME}»."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Программа распространяется по лицензии GNU GPL версии 3 или более поздней. Принимать лицензию, чтобы пользоваться программой, не нужно."
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "Программа «${APP_NAME}» установлена"
!define MUI_FINISHPAGE_TEXT "В меню «Пуск» её запускают «${APP_NAME}» и «Для проектора» (окно в полтора раза крупнее)."
!define MUI_FINISHPAGE_RUN "$INSTDIR\arraymax.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Запустить программу"
; The finish page's second box, meant for a read-me, makes the desktop shortcut.
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Создать ярлык на рабочем столе"
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION CreateDesktopShortcut
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; Shortcuts and the uninstall entry are every user's; the 64-bit registry view is the one
; Windows lists 64-bit programs from.
Function .onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

; Modern UI gives these pages the subcaption " ", which the window's caption would end in.
Function ShowCaption
    SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:${CAPTION}"
FunctionEnd

Function CreateDesktopShortcut
    CreateShortcut "$DESKTOP\${PROGRAM_SHORTCUT}" "$INSTDIR\arraymax.exe"
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateDirectory "${MENU_FOLDER}"
    CreateShortcut "${MENU_FOLDER}\${PROGRAM_SHORTCUT}" "$INSTDIR\arraymax.exe"
    CreateShortcut "${MENU_FOLDER}\${PROJECTOR_SHORTCUT}" "$INSTDIR\arraymax.exe" "--zoom 150"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${URL}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\arraymax.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; Kilobytes, as installed programs list them.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    Delete "$DESKTOP\${PROGRAM_SHORTCUT}"
    Delete "${MENU_FOLDER}\${PROGRAM_SHORTCUT}"
    Delete "${MENU_FOLDER}\${PROJECTOR_SHORTCUT}"
    RMDir "${MENU_FOLDER}"
!include "${FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR\platforms"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
