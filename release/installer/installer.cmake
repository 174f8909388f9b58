# The facts the installer shows and stores, each taken from its one home:
# the version and the publisher (the top-level CMakeLists.txt), the maker's
# page (ZENTROPE_MAKER_URL), the icon (the program's pictures). Written into
# product.nsh for the installer script.

# Windows wants four numbers for a program's version: 1.00 -> 1.0.0.0.
set(INSTALLER_FILE_VERSION "${ZENTROPE_VERSION_MAJOR}.${ZENTROPE_VERSION_MINOR}.0.0")

# In an NSIS string "$" starts a variable and a double quote ends it.
function(nsis_quote out text)
  string(REPLACE "$" "$$" text "${text}")
  string(REPLACE "\"" "$\\\"" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
nsis_quote(INSTALLER_VERSION "${ZENTROPE_VERSION}")
nsis_quote(INSTALLER_PUBLISHER "${ZENTROPE_MAKER}")
nsis_quote(INSTALLER_URL "${ZENTROPE_MAKER_URL}")
set(INSTALLER_ICON ${ZENTROPE_PICTURES_DIR}/zentrope.ico)

set(ZENTROPE_INSTALLER_PRODUCT ${CMAKE_CURRENT_BINARY_DIR}/installer/product.nsh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/product.nsh.in ${ZENTROPE_INSTALLER_PRODUCT} @ONLY)
