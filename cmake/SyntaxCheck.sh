#!/bin/sh
# Compiler launcher of the include check: the compile runs for its errors only (no code is made),
# then leaves the empty object the build expects, so the source is checked again only when it or
# a header it reads changes.
out=
prev=
for arg in "$@"; do
  if [ "$prev" = "-o" ]; then out=$arg; fi
  prev=$arg
done
"$@" -fsyntax-only || exit $?
if [ -n "$out" ]; then : > "$out"; fi
