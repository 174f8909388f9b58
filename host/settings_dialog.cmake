# The settings dialog of mode "C", included by host/CMakeLists.txt.
set(ZENTROPE_MAKER_URL "https://www.example.com/3d_zentrope/" CACHE STRING
    "The maker's web page, shown and opened by the settings dialog")
configure_file(${CMAKE_CURRENT_LIST_DIR}/maker_url.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/maker_url.h @ONLY)

add_library(zentrope_settings_dialog STATIC
  ${CMAKE_CURRENT_LIST_DIR}/settings_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_dialog_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/open_file_request.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zoom_window.cpp)
target_include_directories(zentrope_settings_dialog PUBLIC ${CMAKE_CURRENT_LIST_DIR}
                           PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_link_libraries(zentrope_settings_dialog PUBLIC zentrope_host zentrope_command zentrope_assets comdlg32 shell32)
