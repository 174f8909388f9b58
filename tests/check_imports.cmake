cmake_policy(SET CMP0057 NEW)
# Fails unless BINARY is a 32-bit Windows GUI program that imports only
# DLLs every Windows 7-11 machine has, and of those only what the programs
# call (no COM: neither program decodes pictures or uses objects).
#   cmake -DBINARY=... -DOBJDUMP=... -P check_imports.cmake
set(allowed
  kernel32.dll user32.dll gdi32.dll msvcrt.dll opengl32.dll glu32.dll
  advapi32.dll shell32.dll comdlg32.dll winmm.dll msimg32.dll comctl32.dll
  version.dll shlwapi.dll)

execute_process(COMMAND ${OBJDUMP} -p ${BINARY} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "objdump failed on ${BINARY}")
endif()

if(NOT dump MATCHES "file format pei-i386")
  message(FATAL_ERROR "${BINARY} is not a PE32 i386 image")
endif()
if(NOT dump MATCHES "Subsystem[ \t]+00000002")
  message(FATAL_ERROR "${BINARY} is not a Windows GUI program")
endif()
string(REGEX MATCH "\nCharacteristics 0x([0-9a-fA-F]+)" characteristics "${dump}")
math(EXPR is_library "0x${CMAKE_MATCH_1} & 0x2000")
if(NOT characteristics OR is_library)
  message(FATAL_ERROR "${BINARY} is marked as a library, not a program")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" names "${dump}")
if(NOT names)
  message(FATAL_ERROR "${BINARY} has no import table")
endif()
foreach(entry IN LISTS names)
  string(REPLACE "DLL Name: " "" dll "${entry}")
  string(STRIP "${dll}" dll)
  string(TOLOWER "${dll}" dll)
  if(NOT dll IN_LIST allowed)
    message(FATAL_ERROR "${BINARY} imports ${dll}, which is not on the list it may import")
  endif()
  message(STATUS "imports ${dll}")
endforeach()
