#!/usr/bin/env bash
# The drawings read back by real tools (tests/drawing_tools.py says what is
# held to what). usage: drawing_tools.sh QUORVEL CROSS
# Skips (77) under a cross build, whose program cannot run here with these
# tools, and when a tool is missing (Debian: libxml2-utils, librsvg2-bin,
# poppler-utils, qpdf, python3-ezdxf, hershey-fonts-data).
set -euo pipefail
program=$1
cross=$2
if [ "$cross" != 0 ]; then
  echo "skipped: a cross build"
  exit 77
fi
for tool in xmllint rsvg-convert pdfinfo pdftoppm qpdf /usr/bin/python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
if ! /usr/bin/python3 -c 'import ezdxf' 2>/dev/null; then
  echo "skipped: python3's ezdxf is not installed"
  exit 77
fi
if [ ! -f /usr/share/hershey-fonts/rowmans.jhf ]; then
  echo "skipped: the Hershey fonts are not installed"
  exit 77
fi
exec /usr/bin/python3 "$(dirname "$0")/drawing_tools.py" "$program"
