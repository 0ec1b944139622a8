#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12 (run as root), and any further
# packages named as arguments.
set -euo pipefail
need=(cmake g++ make qt6-base-dev qt6-base-dev-tools libasound2-dev fonts-dejavu-core fonts-liberation libgl-dev "$@")
missing=()
for p in "${need[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
