# The facts the installer shows and stores, each taken from its one home:
# the version (the top-level CMakeLists.txt), the publisher (the host's version
# information), the maker's page (ZENTROPE_MAKER_URL), the icon (the
# program's pictures). Written into product.nsh for the installer script.

# The publisher and the copyright notice are those of the host's version
# information, in its resource script.
get_target_property(host_sources zentrope_host_exe SOURCES)
get_target_property(host_dir zentrope_host_exe SOURCE_DIR)
list(FILTER host_sources INCLUDE REGEX "3D_Zentrope\\.rc$")
cmake_path(ABSOLUTE_PATH host_sources BASE_DIRECTORY ${host_dir} OUTPUT_VARIABLE host_rc)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${host_rc})
function(host_version_string out key)
  file(STRINGS ${host_rc} line REGEX "VALUE \"${key}\"")
  if(NOT line MATCHES "\"${key}\", *\"([^\"]+)\"")
    message(FATAL_ERROR "No ${key} in ${host_rc}")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
host_version_string(ZENTROPE_PUBLISHER CompanyName)
host_version_string(host_copyright LegalCopyright)
set(ZENTROPE_PUBLISHER ${ZENTROPE_PUBLISHER} CACHE INTERNAL "")

# Windows wants four numbers for a program's version: 1.00 -> 1.0.0.0.
set(INSTALLER_FILE_VERSION "${ZENTROPE_VERSION_MAJOR}.${ZENTROPE_VERSION_MINOR}.0.0")

# In an NSIS string "$" starts a variable and a double quote ends it.
function(nsis_quote out text)
  string(REPLACE "$" "$$" text "${text}")
  string(REPLACE "\"" "$\\\"" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
nsis_quote(INSTALLER_VERSION "${ZENTROPE_VERSION}")
nsis_quote(INSTALLER_PUBLISHER "${ZENTROPE_PUBLISHER}")
nsis_quote(INSTALLER_COPYRIGHT "${host_copyright}")
nsis_quote(INSTALLER_URL "${ZENTROPE_MAKER_URL}")
set(INSTALLER_ICON ${ZENTROPE_PICTURES_DIR}/zentrope.ico)

set(ZENTROPE_INSTALLER_PRODUCT ${CMAKE_CURRENT_BINARY_DIR}/installer/product.nsh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/product.nsh.in ${ZENTROPE_INSTALLER_PRODUCT} @ONLY)
