# Writes OUTPUT: the date the release carries, in seconds since 1970 (the
# executables' time stamps and every time in the zips), so that two builds
# of one commit give the same bytes. SOURCE_DATE_EPOCH where it is set, else
# the time of the commit checked out in SOURCE_DIR, else, for a tree outside
# git, a fixed date. The file is rewritten only when the date changes, so
# that the programs are linked again only then. Run with -P.
set(fixed_date 1767225600)  # 2026-01-01 00:00:00 UTC

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(date "$ENV{SOURCE_DATE_EPOCH}")
else()
  set(date ${fixed_date})
  # The commit of this tree itself, not of a repository that holds it.
  execute_process(
    COMMAND git -C ${SOURCE_DIR} rev-parse --show-toplevel
    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed ERROR_QUIET)
  if(NOT failed)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${SOURCE_DIR}" source)
    if(top STREQUAL source)
      execute_process(
        COMMAND git -C ${SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE failed ERROR_QUIET)
      if(failed)  # a repository without a commit yet
        set(date ${fixed_date})
      endif()
    endif()
  endif()
endif()
if(NOT date MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: ${date}")
endif()

if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} written)
endif()
if(NOT written STREQUAL date)
  file(WRITE ${OUTPUT} ${date})
endif()
