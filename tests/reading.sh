#!/usr/bin/env bash
# The vernier set at a reading, read back (tests/reading.py says what is held
# to what). usage: reading.sh QUORVEL CROSS
# Skips (77) under a cross build and when a tool is missing (Debian:
# python3-ezdxf, librsvg2-bin).
set -euo pipefail
program=$1
cross=$2
if [ "$cross" != 0 ]; then
  echo "skipped: a cross build"
  exit 77
fi
if ! /usr/bin/python3 -c 'import ezdxf' 2>/dev/null; then
  echo "skipped: python3's ezdxf is not installed"
  exit 77
fi
exec /usr/bin/python3 "$(dirname "$0")/reading.py" "$program"
