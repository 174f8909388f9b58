# Whether the maker's address (ZENTROPE_MAKER_URL) is still an example: its
# host is one of the names reserved for examples (example.com, .net, .org,
# their subdomains, the .example domain) or missing. The release step warns
# while it is.
function(zentrope_is_example_url out url)
  string(TOLOWER "${url}" url)
  set(host "")
  if(url MATCHES "^[a-z][a-z0-9+.-]*://([^/?#@]*@)?([^/:?#]*)")
    set(host "${CMAKE_MATCH_2}")
  endif()
  string(REGEX REPLACE "\\.$" "" host "${host}")
  if(host STREQUAL "" OR host MATCHES "(^|\\.)example\\.(com|net|org)$" OR host MATCHES "(^|\\.)example$")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()
