#!/bin/sh
# The link command of the Windows builds: runs the linker given after the
# file with the release's date (see source_date.cmake) as SOURCE_DATE_EPOCH,
# from which ld takes the executable's time stamp, and so its checksum.
date=$(cat "$1") || exit 1
shift
SOURCE_DATE_EPOCH=$date exec "$@"
