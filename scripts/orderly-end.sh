#!/bin/sh
# Runs a program of the game (the game or the map editor) and ends the way
# make should see it. Both end with 1 after their quit windows and the game
# with 2 when the player leaves from the start menu: these are orderly ends,
# given as success. Any other code (255 after a system error) and an end by
# a signal are passed on.
# Usage: scripts/orderly-end.sh PROGRAM [ARGUMENT...]
"$@"
status=$?
case $status in
  0 | 1 | 2) exit 0 ;;
  *) exit $status ;;
esac
