#!/usr/bin/env bash
# Installs what is missing, builds, and starts the engine builder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-dependencies.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
exec build/program/enginebuilder
