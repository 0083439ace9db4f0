#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source file under
# src/, tests/ and bench/ that the build compiles (its compile_commands.json),
# one process per core, and fails on any finding (the headers of those
# folders are checked through the files that include them).
#   clang_tidy.sh <clang-tidy> <source dir> <build dir> <jobs>
#
# A file found clean is not checked again until it, a header it includes (as
# Ninja's record of the build lists them), its compile command, .clang-tidy or
# clang-tidy change: the marks (each holding the command it was checked with)
# are kept in <build dir>/clang-tidy-clean.
set -euo pipefail
tidy=$(command -v "$1")
source_dir=$(cd "$2" && pwd -P)
build_dir=$(cd "$3" && pwd -P)
jobs=$4

commands="$build_dir/compile_commands.json"
config="$source_dir/.clang-tidy"
marks="$build_dir/clang-tidy-clean"
[ -f "$commands" ] || { echo "no $commands: configure the build first" >&2; exit 1; }
mkdir -p "$marks"
# Taken before any file is read: a file edited during the run is newer than
# its mark, so it is checked again next time.
started="$marks/.started"
touch "$started"

# Each compile command's source file, command and object file (after -o),
# from CMake's layout of the file: one field a line, "command" before "file".
declare -A object_of=() command_of=()
files=()
while IFS=$'\t' read -r file object command; do
  case "$file" in "$source_dir"/src/* | "$source_dir"/tests/* | "$source_dir"/bench/*) ;; *) continue ;; esac
  [ -n "${object_of[$file]+set}" ] && continue
  object_of[$file]=$object
  command_of[$file]=$command
  files+=("$file")
done < <(sed -n -e 's/^ *"command": *"\(.* -o \([^ ]*\) .*\)",$/object\t\2\t\1/p' -e 's/^ *"file": *"\(.*\)"$/file\t\1/p' "$commands" |
           awk -F'\t' '$1 == "object" { o = $2; c = $3 } $1 == "file" { print $2 "\t" o "\t" c; o = "" }')
[ ${#files[@]} -gt 0 ] || { echo "no source files of $source_dir in $commands" >&2; exit 1; }

# The headers each object was compiled from, as Ninja keeps them (none with
# another generator: every file is then checked), one list an object under
# $marks/deps.
rm -rf "$marks/deps"
mkdir -p "$marks/deps"
if [ -f "$build_dir/.ninja_deps" ] && command -v ninja > /dev/null; then
  ninja -C "$build_dir" -t deps 2> /dev/null |
    awk -v dir="$marks/deps" '
      /^[^ \t].*: #deps .*\(VALID\)$/ { if (out != "") close(out); sub(/: #deps .*/, ""); gsub("/", "%"); out = dir "/" $0; next }
      /^[^ \t]/ { if (out != "") close(out); out = ""; next }
      /^[ \t]+[^ \t]/ && out != "" { sub(/^[ \t]+/, ""); print > out }
    '
fi

# Whether the file's mark is newer than everything its check depends on.
still_clean() {
  local file=$1 object=${object_of[$1]} mark deps dep
  # Marks and lists are named by the path, every / as %.
  mark="$marks/${file//\//%}"
  deps="$marks/deps/${object//\//%}"
  [ -f "$mark" ] && [ -s "$deps" ] || return 1
  local checked_with=
  IFS= read -r checked_with < "$mark" || true
  [ "$checked_with" == "${command_of[$file]}" ] || return 1
  for dep in "$config" "$tidy" "$file"; do
    [ "$dep" -nt "$mark" ] && return 1
  done
  # Ninja's paths are absolute or relative to the build folder.
  [ -z "$(cd "$build_dir" && xargs -a "$deps" -d '\n' sh -c 'find -H "$@" -maxdepth 0 -newer "$0" -print -quit 2> /dev/null' "$mark")" ]
}

to_check=()
mkdir -p "$marks/commands"
for file in "${files[@]}"; do
  still_clean "$file" || {
    to_check+=("$file")
    printf '%s\n' "${command_of[$file]}" > "$marks/commands/${file//\//%}"
  }
done
echo "clang-tidy: ${#to_check[@]} of ${#files[@]} files to check"

status=0
if [ ${#to_check[@]} -gt 0 ]; then
  export tidy build_dir marks started
  printf '%s\n' "${to_check[@]}" |
    xargs -d '\n' -n 1 -P "$jobs" bash -c '
      set -o pipefail
      file=$1
      mark="$marks/${file//\//%}"
      rm -f "$mark"
      # The count of warnings in headers outside the project says nothing.
      "$tidy" -p "$build_dir" --quiet --warnings-as-errors="*" "$file" 2>&1 |
        { grep -v -E "^[0-9]+ warnings? generated\.$" || true; } &&
        cp "$marks/commands/${file//\//%}" "$mark" && touch -r "$started" "$mark"
    ' check || status=$?
fi
if [ $status -ne 0 ]; then
  echo "clang-tidy found something to mend (see above)" >&2
  exit 1
fi
echo "clang-tidy: nothing found"
