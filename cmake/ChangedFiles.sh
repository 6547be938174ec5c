#!/bin/sh
# Prints the files (relative to the project) the include check compiles: every file changed since
# the last landing named in .ci/last-landing (committed or not, and new files), and every source
# and header that includes a changed header. Exits 1 when it cannot tell (no git, no record, a
# commit not in this history): then everything is checked.
cd "$(dirname "$0")/.." || exit 1
base=$(cat .ci/last-landing 2>/dev/null) || exit 1
git rev-parse -q --verify "$base^{commit}" >/dev/null 2>&1 || exit 1
changed=$( { git diff --name-only "$base" -- && git ls-files --others --exclude-standard; } | sort -u) || exit 1
printf '%s\n' "$changed"
printf '%s\n' "$changed" | grep '\.h$' | while read -r header; do
  name=$(basename "$header")
  git grep -l -F -e "/$name\"" -e "#include \"$name\"" -- '*.cpp' '*.h'
done | sort -u
