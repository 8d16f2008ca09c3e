#!/usr/bin/env bash
# Builds the tool and letters a sample text in the default face: sample.dxf and sample.svg.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh sorvane
./build/cli/sorvane --height 10 --svg sample.svg -o sample.dxf "袋文字 Sorvane 2026"
echo "wrote sample.dxf and sample.svg"
