# Installs the build into a scratch prefix and runs the installed game from there: a game that
# found its content only through the build tree fails here. Also checks the command line's
# refusals of folders it cannot use. Run by CTest with BUILD, WORK and SOURCE set.
file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}" RESULT_VARIABLE rc OUTPUT_QUIET)
if(rc)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

# Runs the installed game headless with ARGN; sets code and text (stdout and stderr).
function(run_game)
  execute_process(COMMAND "${prefix}/bin/bidtown" --headless --seconds 0.2 -v ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(code "${result}" PARENT_SCOPE)
  set(text "${out}${err}" PARENT_SCOPE)
endfunction()

# Fails with `what` unless the condition in ARGN holds.
function(expect what)
  if(NOT (${ARGN}))
    message(FATAL_ERROR "${what}; the game said:\n${text}")
  endif()
endfunction()

run_game(--data-dir "${WORK}/data")
expect("the installed game did not run" code EQUAL 0)
string(FIND "${text}" "Item groups: 10 of 10 loaded from ${prefix}/share/bidtown/content/item_groups" at)
expect("the installed game did not read its installed content" at GREATER -1)
string(FIND "${text}" "[error]" at)
expect("the installed game logged an error" at EQUAL -1)

run_game(--data-dir "${WORK}/data" --content-dir "${SOURCE}/content")
string(FIND "${text}" "Item groups: 10 of 10 loaded from ${SOURCE}/content/item_groups" at)
expect("--content-dir was not used" code EQUAL 0 AND at GREATER -1)

# Written out: an empty argument does not survive being passed through a function.
execute_process(COMMAND "${prefix}/bin/bidtown" --headless --seconds 0.2 --data-dir ""
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE text)
string(FIND "${text}" "--data-dir wants a folder" at)
expect("an empty --data-dir was not refused" code EQUAL 2 AND at GREATER -1)

run_game(--data-dir "${WORK}/data" --content-dir "${WORK}/nowhere")
string(FIND "${text}" "--content-dir wants a folder" at)
expect("a missing --content-dir was not refused" code EQUAL 2 AND at GREATER -1)
