# The release step's test of the maker's address: an example address is
# told apart from a real one. cmake -P check_maker_url.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../release/maker_url.cmake)

set(examples
  "https://www.example.com/3d_zentrope/" "http://example.com" "https://EXAMPLE.ORG/x"
  "https://a.b.example.net:8080/" "https://user@example.com/" "https://www.example.com./"
  "https://zentrope.example/" "" "not an address" "https:///path")
set(real
  "https://www.ostrel.jp/3d_zentrope/" "https://example.company.com/" "https://notexample.com/"
  "https://example.com.au/" "http://www.example-site.org/" "https://ostrel.jp/?ref=example.com")

set(faults "")
foreach(url IN LISTS examples)
  zentrope_is_example_url(is "${url}")
  if(NOT is)
    string(APPEND faults "\n  '${url}' is an example address, taken as real")
  endif()
endforeach()
foreach(url IN LISTS real)
  zentrope_is_example_url(is "${url}")
  if(is)
    string(APPEND faults "\n  '${url}' is a real address, taken as an example")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
