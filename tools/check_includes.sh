#!/usr/bin/env bash
# Includes point one way: programs, the table engine, common, services, platform. No program
# includes another, and only the platform sees SDL or the operating system.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../src"

# allowed FILE: a pattern for what may follow "#include " in it.
allowed() {
  local standard='<[a-z_]+>' shared='"(common|services|platform)/'
  case $1 in
    platform/sdl/*) echo '<|"platform/' ;;
    platform/*) echo '<[^S]|"platform/[a-z_]+\.h' ;;
    services/*) echo "$standard"'|"(services/|platform/[a-z_]+\.h|system_font\.inc)' ;;
    common/*) echo "$standard|$shared" ;;
    launcher/main.cpp) echo "$standard|$shared"'|"(launcher|standins/installer)/' ;;
    tables/*) echo "$standard|$shared|\"(tables/engine|$(dirname "$1"))/" ;;
    game/*) echo "$standard|$shared|\"game/" ;;
    *) echo "$standard|$shared|\"$(dirname "$1")/" ;;
  esac
}

status=0
for file in $(find -- * -name '*.h' -o -name '*.cpp'); do
  if grep -Hn '^#include' "$file" | grep -Ev ":#include ($(allowed "$file"))"; then status=1; fi
done
# The launcher opens the window, and everybody else is handed a Device.
if grep -rn '^#include "platform/sdl/' . | grep -Ev '^\./(platform/sdl/|launcher/main\.cpp)'; then
  status=1
fi
((status == 0)) || echo "These includes point the wrong way; see docs/architecture.md." >&2
exit $status
