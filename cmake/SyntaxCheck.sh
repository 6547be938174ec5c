#!/usr/bin/env bash
# Compiler launcher of the include check: the compile runs for its errors only (no code is made),
# then leaves the empty object the build expects, so the source is checked again only when it or
# a header it reads changes.
#
# SyntaxCheck.sh [--clang=PATH] COMPILER ARGS...
# With --clang the check compiles with Clang instead of the build's GCC, so one check also keeps
# the code building with the second compiler. Clang cannot read GCC's precompiled header, so the
# target's cmake_pch.hxx gets a Clang one of its own beside GCC's, made by the first compile that
# needs it (under a lock, many compiles start at once) and made again once a header it was made
# from is newer. Compiles with other flags or defines get a header of their own, so each sees
# exactly its own defines, as it would without the precompiled header.
set -u

clang=
case ${1-} in
  --clang=*) clang=${1#--clang=}; shift ;;
esac

out=
prev=
for arg in "$@"; do
  if [ "$prev" = "-o" ]; then out=$arg; fi
  prev=$arg
done

if [ -z "$clang" ]; then
  "$@" -fsyntax-only || exit $?
  if [ -n "$out" ]; then : > "$out"; fi
  exit 0
fi

# The compile line again for Clang, with the target's precompiled header taken out (pch_header).
# pch_flags: what that header is made with, the same flags without the source, the object and the
# dependency file; key: those that decide whether a precompiled header fits (not the include roots).
shift
compile=("$clang")
pch_flags=()
pch_header=
key_text=
next=
for arg in "$@"; do
  case $next in
    include)
      next=
      case $arg in
        */cmake_pch.hxx) pch_header=$arg ;;
        *) compile+=(-include "$arg"); pch_flags+=(-include "$arg"); key_text+=" -include $arg" ;;
      esac
      continue ;;
    output) next=; compile+=("$arg"); continue ;;
    include-dir) next=; compile+=("$arg"); pch_flags+=("$arg"); continue ;;
  esac
  case $arg in
    -include) next=include ;;
    -o|-MF|-MT|-MQ) next=output; compile+=("$arg") ;;
    -c|-MD|-MMD) compile+=("$arg") ;;
    -I|-isystem|-iquote) next=include-dir; compile+=("$arg"); pch_flags+=("$arg") ;;
    -I*|-isystem*|-iquote*) compile+=("$arg"); pch_flags+=("$arg") ;;
    -*) compile+=("$arg"); pch_flags+=("$arg"); key_text+=" $arg" ;;
    *) compile+=("$arg") ;;
  esac
done

if [ -n "$pch_header" ]; then
  key=$(printf '%s' "$key_text" | cksum | cut -d' ' -f1)
  pch=$pch_header.clang-$key.pch
  wrapper=$pch.hxx
  # True when STAMP exists and no header the precompiled header was made from is newer (or gone).
  made_since_headers() {
    [ -f "$1" ] && [ -s "$pch.deps" ] || return 1
    local deps
    mapfile -t deps < "$pch.deps"
    [ -z "$(find -L "${deps[@]}" -maxdepth 0 -newer "$1" -print -quit 2>&1)" ]
  }
  # A header Clang fails on is not tried again by every compile: until a header changes they
  # include it as text and report its errors themselves.
  if ! made_since_headers "$pch" && ! made_since_headers "$pch.failed"; then
    exec 9> "$pch.lock"
    flock 9
    if ! made_since_headers "$pch" && ! made_since_headers "$pch.failed"; then
      # The header is included, not compiled as the main file, as CMake does for GCC, so its
      # system-header pragma holds.
      if [ ! -f "$wrapper" ]; then
        printf '#include "%s"\n' "$pch_header" > "$wrapper.tmp.$$"
        mv -f "$wrapper.tmp.$$" "$wrapper"
      fi
      tmp=$pch.tmp.$$
      if "$clang" "${pch_flags[@]}" -fpch-instantiate-templates -x c++-header "$wrapper" \
          -o "$tmp" -MD -MF "$tmp.d"; then
        made=1
      else
        made=
      fi
      # The dependency file as one path a line.
      sed -e 's/^[^:]*://' -e 's/\\$//' "$tmp.d" | tr ' ' '\n' | sed '/^$/d' > "$tmp.deps"
      mv -f "$tmp.deps" "$pch.deps"
      rm -f "$tmp.d"
      if [ -n "$made" ]; then
        rm -f "$pch.failed"
        mv -f "$tmp" "$pch"
      else
        rm -f "$tmp" "$pch"
        : > "$pch.failed"
      fi
    fi
    exec 9>&-
  fi
  if [ -f "$pch" ]; then
    compile+=(-include-pch "$pch")
  else
    compile+=(-include "$wrapper")
  fi
fi

"${compile[@]}" -fsyntax-only || exit $?
if [ -n "$out" ]; then : > "$out"; fi
