; The installer's own texts in English and Japanese; MUI2 brings the rest.

!define SHORTCUT_RUN_EN "3D_Zentrope"
!define SHORTCUT_SETTINGS_EN "3D_Zentrope Settings"
!define SHORTCUT_UNINSTALL_EN "Uninstall 3D_Zentrope"
!define SHORTCUT_RUN_JA "3D_Zentrope"
!define SHORTCUT_SETTINGS_JA "3D_Zentrope の設定"
!define SHORTCUT_UNINSTALL_JA "3D_Zentrope のアンインストール"

LangString ShortcutRun ${LANG_ENGLISH} "${SHORTCUT_RUN_EN}"
LangString ShortcutRun ${LANG_JAPANESE} "${SHORTCUT_RUN_JA}"
LangString ShortcutRunDescription ${LANG_ENGLISH} "Starts the screensaver now; press Esc to end it."
LangString ShortcutRunDescription ${LANG_JAPANESE} "スクリーン セーバーを今すぐ開始します。終了するには Esc キーを押してください。"
LangString ShortcutSettings ${LANG_ENGLISH} "${SHORTCUT_SETTINGS_EN}"
LangString ShortcutSettings ${LANG_JAPANESE} "${SHORTCUT_SETTINGS_JA}"
LangString ShortcutUninstall ${LANG_ENGLISH} "${SHORTCUT_UNINSTALL_EN}"
LangString ShortcutUninstall ${LANG_JAPANESE} "${SHORTCUT_UNINSTALL_JA}"

LangString SectionProgram ${LANG_ENGLISH} "3D_Zentrope (screensaver and its settings)"
LangString SectionProgram ${LANG_JAPANESE} "3D_Zentrope (スクリーン セーバーと設定)"
; The uninstaller removes the programs; the settings file only when asked.
LangString UnSectionProgram ${LANG_ENGLISH} "3D_Zentrope (the programs)"
LangString UnSectionProgram ${LANG_JAPANESE} "3D_Zentrope (プログラム)"
LangString SectionScreenSaver ${LANG_ENGLISH} "Make 3D_Zentrope the current screensaver"
LangString SectionScreenSaver ${LANG_JAPANESE} "3D_Zentrope を現在のスクリーン セーバーにする"
LangString SectionRemoveSettings ${LANG_ENGLISH} "Also remove my settings (3D_Zentrope.ini)"
LangString SectionRemoveSettings ${LANG_JAPANESE} "設定 (3D_Zentrope.ini) も削除する"

LangString OpenScreenSaverSettings ${LANG_ENGLISH} "Open the screen saver settings"
LangString OpenScreenSaverSettings ${LANG_JAPANESE} "スクリーン セーバーの設定を開く"

LangString ProgramRunning ${LANG_ENGLISH} "3D_Zentrope is running (the screensaver or its settings). End it, then choose Retry."
LangString ProgramRunning ${LANG_JAPANESE} "3D_Zentrope (スクリーン セーバーまたは設定) が実行中です。終了してから [再試行] を選んでください。"

LangString WelcomeText ${LANG_ENGLISH} "Setup will install 3D_Zentrope ${PRODUCT_VERSION}, a fractal screensaver, for your user account. No administrator rights are needed.$\r$\n$\r$\nClick Next to continue."
LangString WelcomeText ${LANG_JAPANESE} "フラクタル スクリーン セーバー 3D_Zentrope ${PRODUCT_VERSION} をお使いのユーザー アカウントにインストールします。管理者の権限は必要ありません。$\r$\n$\r$\n[次へ] をクリックして続けてください。"
