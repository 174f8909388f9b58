# The release step (cmake -P), run by the release target with -D HOST,
# RENDERER, README, STAGE, ZIP, SETUP, INSTALLER_SCRIPT, INSTALLER_PRODUCT,
# SOURCE_DIR, ZIP_PROGRAM, MAKENSIS, STRIP, MAKER_URL.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/maker_url.cmake)
zentrope_is_example_url(example_url "${MAKER_URL}")
if(example_url)
  message(WARNING "The maker's address is still an example, ${MAKER_URL}: the settings dialog's "
          "link and the uninstall entry of this release point there. Configure the build with the "
          "real one, for example:\n"
          "  bash scripts/build.sh build -DZENTROPE_MAKER_URL=https://www.your-site.jp/3d_zentrope/\n"
          "and make the release again.")
endif()

function(run)
  execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Every file time in the zip and the installer: SOURCE_DATE_EPOCH when set,
# else the time of the commit being built, else a fixed day.
function(release_epoch out)
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  if(epoch STREQUAL "")
    execute_process(COMMAND git -C ${SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE failed ERROR_QUIET)
    if(failed OR NOT epoch MATCHES "^[0-9]+$")
      set(epoch 946684800)  # 2000-01-01, for a tree without its history
    endif()
  endif()
  set(${out} ${epoch} PARENT_SCOPE)
endfunction()

release_epoch(epoch)
get_filename_component(release_dir ${ZIP} DIRECTORY)

# The programs without symbols and debug sections, and the read-me, each
# with the same mode and time in every build.
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
# NOTE: without --preserve-dates strip writes the current time into the
# program's header (and so its checksum).
run(${STRIP} --strip-all --preserve-dates -o ${STAGE}/3D_Zentrope.scr ${HOST})
run(${STRIP} --strip-all --preserve-dates -o ${STAGE}/3D_Zentrope.dll ${RENDERER})
file(COPY_FILE ${README} ${STAGE}/README.txt)
set(staged ${STAGE}/3D_Zentrope.scr ${STAGE}/3D_Zentrope.dll ${STAGE}/README.txt)
file(CHMOD ${staged} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
run(touch -d @${epoch} ${staged})

# zip writes local times: in UTC they are the same everywhere. -X leaves out
# the Unix owner and extra time fields, -j the folders.
file(REMOVE ${ZIP})
run(${CMAKE_COMMAND} -E env TZ=UTC ${ZIP_PROGRAM} -q -X -j ${ZIP} ${staged})

file(REMOVE ${SETUP})
run(${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DPRODUCT_NSH=${INSTALLER_PRODUCT}
    -DSTAGE=${STAGE} -DOUTFILE=${SETUP} ${INSTALLER_SCRIPT})

set(sums "")
foreach(file IN ITEMS ${ZIP} ${SETUP})
  file(SHA256 ${file} hash)
  get_filename_component(name ${file} NAME)
  string(APPEND sums "${hash}  ${name}\n")
endforeach()
file(WRITE ${release_dir}/SHA256SUMS "${sums}")
