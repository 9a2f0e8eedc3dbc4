#!/usr/bin/env bash
# Checks the module library's exported names against the rules of Exports.txt.
#   CheckExports.sh RULES LIBRARY ARCHIVE NM OBJDUMP CXXFILT
# LIBRARY is the module as the host loads it (an ELF shared object or a PE DLL); ARCHIVE is the
# static library of the same objects, which tells what the module defines at all.
set -euo pipefail
rules=$1 library=$2 archive=$3 nm=$4 objdump=$5 cxxfilt=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Exported names, raw (mangled) in exports.raw and demangled line for line in exports.txt.
if [[ $(head -c 2 "$library") == MZ ]]; then
  # The name table of the DLL's export directory: lines "[   n] name".
  "$objdump" -p "$library" |
    sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^[[:space:]]*\[[[:space:]]*[0-9]*\][[:space:]]*//p' \
    >"$work/exports.raw"
else
  "$nm" -D --defined-only --format=posix "$library" | cut -d' ' -f1 >"$work/exports.raw"
fi
"$cxxfilt" <"$work/exports.raw" >"$work/exports.txt"
if [[ ! -s $work/exports.raw ]]; then
  echo "no exported names found in $library"
  exit 1
fi

# Globally defined code and data of the module (raw and demangled), without the local entities
# of functions (lambdas, static locals), which belong to no export. Inline functions are weak on
# ELF (W, V) and so left out; the linker exports them only where they are used.
"$nm" --defined-only --format=posix "$archive" | awk 'NF >= 2 && $2 ~ /^[TDBR]$/ {print $1}' |
  sort -u >"$work/defined.raw"
"$cxxfilt" <"$work/defined.raw" >"$work/defined.txt"
paste -d '\t' "$work/defined.txt" "$work/defined.raw" |
  grep -v -E '\{lambda|\)( const)?( &| &&)?::' >"$work/defined.tsv" || true

# A rule's NAME as an extended regular expression: literal, except * for identifier characters.
name_regex() { sed -e 's/[][\.^$()+?{}|]/\\&/g' -e 's/\*/[A-Za-z0-9_]*/g' <<<"$1"; }

failures=0 unbuilt=()
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

# Members (or overloads) that the module defines under PREFIX must all be exported.
check_defined_exported() { # rule prefix-regex
  local rule=$1 prefix=$2
  # Through the environment: awk -v would eat the regex's backslashes.
  re="^$prefix" awk -F '\t' '$1 ~ ENVIRON["re"] {print $2}' "$work/defined.tsv" >"$work/wanted.raw"
  if [[ ! -s $work/wanted.raw ]]; then
    unbuilt+=("$rule")
    return
  fi
  local missing
  missing=$(grep -v -x -F -f "$work/exports.raw" "$work/wanted.raw" | "$cxxfilt" || true)
  [[ -z $missing ]] || fail "$rule: defined but not exported:"$'\n'"$(sed 's/^/    /' <<<"$missing")"
}

while read -r kind name rest; do
  [[ -z ${kind:-} || $kind == \#* ]] && continue
  [[ -z ${rest:-} && -n ${name:-} ]] || { fail "Exports.txt: bad line: $kind $name $rest"; continue; }
  rule="$kind $name"
  regex=$(name_regex "$name")
  case $kind in
    decorated)
      # Some raw name other than NAME itself demangles to exactly NAME.
      paste -d '\t' "$work/exports.txt" "$work/exports.raw" |
        awk -F '\t' -v n="$name" '$1 == n && $2 != n {found = 1} END {exit !found}' ||
        fail "$rule: not exported under a decorated name" ;;
    plain)
      grep -q -x -F -- "$name" "$work/exports.raw" || fail "$rule: not exported under its plain name" ;;
    class)
      check_defined_exported "$rule" "$regex::" ;;
    function)
      check_defined_exported "$rule" "$regex\\(" ;;
    internal)
      offending=$(grep -E -- "(^|[^A-Za-z0-9_:])$regex([^A-Za-z0-9_]|$)" "$work/exports.txt" || true)
      [[ -z $offending ]] || fail "$rule: exported:"$'\n'"$(sed 's/^/    /' <<<"$offending")" ;;
    *)
      fail "Exports.txt: unknown kind: $kind" ;;
  esac
done <"$rules"

echo "$(wc -l <"$work/exports.raw") exported names checked in $(basename "$library")"
if ((${#unbuilt[@]})); then
  echo "not built yet (${#unbuilt[@]}):"
  printf '    %s\n' "${unbuilt[@]}"
fi
((failures == 0)) || { echo "$failures rule(s) failed"; exit 1; }
