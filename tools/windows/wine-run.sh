#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the build under Wine (the test runner's emulator).
set -euo pipefail
source "$(dirname "$0")/common.sh"
wine_prepare
exec wine "$@"
