#!/bin/sh
# The manual page reads without a warning from man, and names every command and every option
# that --help of the program and of each of its commands lists.   ManPageCheck.sh PROGRAM PAGE.6.gz
set -u
program=$1 page=$2
text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -E UTF-8 -l "$page" 2>"$page.warnings") || { echo "man failed"; exit 1; }
if [ -s "$page.warnings" ]; then echo "man warns:"; cat "$page.warnings"; exit 1; fi
faults=0 checked=0
# The commands, as each --help lists its own under "Subcommands:".
commands=""
pending="-"
while [ -n "$pending" ]; do
  next=""
  for command in $pending; do
    words=$(printf '%s' "$command" | sed 's/^-+*//' | tr '+' ' ')
    commands="$commands $command"
    # shellcheck disable=SC2086
    for sub in $("$program" $words --help | sed -n '/^Subcommands:/,/^$/p' | awk 'NR > 1 && NF { print $1 }'); do
      next="$next $command+$sub"
    done
  done
  pending=$next
done
for command in $commands; do
  words=$(printf '%s' "$command" | sed 's/^-+*//' | tr '+' ' ')
  # shellcheck disable=SC2086
  for option in $("$program" $words --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    checked=$((checked + 1))
    printf '%s\n' "$text" | grep -q -- "$option" || {
      echo "skylanes${words:+ $words} --help lists $option; the man page does not"; faults=$((faults + 1)); }
  done
  if [ -n "$words" ] && ! printf '%s\n' "$text" | grep -q "skylanes $words"; then
    echo "the man page has no command 'skylanes $words'"; faults=$((faults + 1))
  fi
done
echo "$(echo $commands | wc -w) commands and $checked options of --help looked for, $faults missing"
[ "$faults" -eq 0 ]
