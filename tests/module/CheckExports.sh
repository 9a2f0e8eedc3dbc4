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

# Globally defined code and data of the module: demangled name, raw name, s (strong) or w
# (weak: inline functions and template members on ELF; PE shows these as strong). The local
# entities of functions (lambdas, static locals) belong to no export and are left out.
"$nm" --defined-only --extern-only --format=posix "$archive" |
  awk 'NF >= 2 && $2 ~ /^[TDBRWV]$/ {print $1 "\t" ($2 ~ /[WV]/ ? "w" : "s")}' | sort -u >"$work/defined.raw"
cut -f1 "$work/defined.raw" | "$cxxfilt" >"$work/defined.txt"
paste -d '\t' "$work/defined.txt" "$work/defined.raw" |
  grep -v -E '\{lambda|\)( const)?( &| &&)?::' >"$work/defined.tsv" || true

# A rule's NAME as an extended regular expression: literal, except * for identifier characters.
name_regex() { sed -e 's/[][\.^$()+?{}|]/\\&/g' -e 's/\*/[A-Za-z0-9_]*/g' <<<"$1"; }

failures=0 unbuilt=() gaps=()
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

# The raw names that the module defines and that an export of CLASS covers: its out-of-line
# members (own), and the members of a class template of the module specialised on CLASS as its
# first argument (base: the template that gives a family of classes its anatomy, inline members
# included), but for that template's constructors and destructors, which the class's own stand
# for, and its virtual hooks (*Impl), which the class's vtable reaches. Function templates
# specialised on CLASS (the factories) are no members.
class_members() { # class own|base
  cls=$1 part=$2 awk -F '\t' '
    BEGIN { c = ENVIRON["cls"]; own = c "::"; part = ENVIRON["part"] }
    $3 == "s" && index($1, own) == 1 { if (part == "own") print $2; next }
    part == "base" {
      p = index($1, "<" c)
      if (p == 0) next
      after = substr($1, p + 1 + length(c), 1)
      if (after != "," && after != ">") next
      template = substr($1, 1, p - 1)
      if (template !~ /^Tarv::Qex::[A-Za-z0-9_:]*[A-Za-z0-9_]$/) next
      depth = 0
      for (i = p; i <= length($1); i++) {
        ch = substr($1, i, 1)
        if (ch == "<") depth++
        else if (ch == ">" && --depth == 0) break
      }
      if (substr($1, i + 1, 2) != "::") next
      sub(/.*::/, "", template)
      member = substr($1, i + 3)
      if (index(member, template "(") == 1 || index(member, "~" template "(") == 1) next
      if (member ~ /^[A-Za-z0-9_]*Impl\(/) next
      print $2
    }' "$work/defined.tsv"
}

# The free functions NAME(...) that the module defines.
function_overloads() { # regex
  re="^$1\\(" awk -F '\t' '$3 == "s" && $1 ~ ENVIRON["re"] {print $2}' "$work/defined.tsv"
}

# The names of the file wanted.raw that are not exported, demangled.
not_exported() { grep -v -x -F -f "$work/exports.raw" "$work/wanted.raw" | "$cxxfilt" || true; }

# Every name of wanted.raw must be exported.
check_exported() { # rule
  local rule=$1
  if [[ ! -s $work/wanted.raw ]]; then
    unbuilt+=("$rule")
    return
  fi
  local missing
  missing=$(not_exported)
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
      { class_members "$name" own; class_members "$name" base; } >"$work/wanted.raw"
      check_exported "$rule" ;;
    gap)
      # A known gap: the class's own members are checked; its family template's members are
      # not exported yet. Said on every run, and a failure once they are, so that the rule
      # becomes a class rule.
      class_members "$name" own >"$work/wanted.raw"
      check_exported "$rule"
      class_members "$name" base >"$work/wanted.raw"
      if [[ -s $work/wanted.raw ]]; then
        count=$(not_exported | wc -l)
        if ((count == 0)); then
          fail "$rule: its family template's members are exported now: make it a class rule"
        else
          gaps+=("$name: $count members of its family template")
        fi
      fi ;;
    function)
      function_overloads "$regex" >"$work/wanted.raw"
      check_exported "$rule" ;;
    internal)
      offending=$(grep -E -- "(^|[^A-Za-z0-9_:])$regex([^A-Za-z0-9_]|$)" "$work/exports.txt" || true)
      [[ -z $offending ]] || fail "$rule: exported:"$'\n'"$(sed 's/^/    /' <<<"$offending")" ;;
    *)
      fail "Exports.txt: unknown kind: $kind" ;;
  esac
done <"$rules"

echo "$(wc -l <"$work/exports.raw") exported names checked in $(basename "$library")"
if ((${#gaps[@]})); then
  echo "known gaps, not exported yet (${#gaps[@]}):"
  printf '    %s\n' "${gaps[@]}"
fi
if ((${#unbuilt[@]})); then
  echo "not built yet (${#unbuilt[@]}):"
  printf '    %s\n' "${unbuilt[@]}"
fi
((failures == 0)) || { echo "$failures rule(s) failed"; exit 1; }
