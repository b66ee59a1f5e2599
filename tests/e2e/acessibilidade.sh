#!/usr/bin/env bash
# Runs acessibilidade.py on a session bus of its own with Debian's python3
# (the one python3-pyatspi belongs to). Exit 77 (skipped) without the tools.
set -euo pipefail
aqui="$(cd "$(dirname "$0")" && pwd)"
if ! command -v dbus-run-session >/dev/null; then
  echo "falta dbus-run-session: teste pulado (bash scripts/setup instala)"
  [ "${MV_ACESSIBILIDADE_OBRIGATORIA:-}" = 1 ] && exit 1
  exit 77
fi
python=python3
if [ -x /usr/bin/python3 ]; then python=/usr/bin/python3; fi
# The session bus starts its services with the environment it was given: a
# DISPLAY of the caller's (perhaps gone) would send the accessibility
# registry there instead of to the private screen the check starts.
unset DISPLAY WAYLAND_DISPLAY
# The bus, the accessibility registry, openbox and the program keep their
# caches and settings under a home of this run's own, never the user's.
casa="$(mktemp -d "${TMPDIR:-/tmp}/mv330-casa-XXXXXX")"
trap 'rm -rf "$casa"' EXIT
export HOME="$casa" XDG_CONFIG_HOME="$casa/.config" XDG_CACHE_HOME="$casa/.cache" \
  XDG_DATA_HOME="$casa/.local/share" XDG_STATE_HOME="$casa/.local/state"
dbus-run-session -- "$python" "$aqui/acessibilidade.py" "$@"
