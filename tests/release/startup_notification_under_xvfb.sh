#!/usr/bin/env bash
# The desktop entry's StartupNotify=true holds on X11: launched as a launcher with a busy cursor launches it, the
# game ends the launch when its window shows (tests/release/startup_notification.py).
# Usage: startup_notification_under_xvfb.sh DESKTOP_ENTRY   (exits 77 without Xvfb)
set -euo pipefail

entry=${1:?usage: $0 DESKTOP_ENTRY}
# shellcheck source=../support/xvfb_session.sh
. "$(dirname "$0")/../support/xvfb_session.sh" "$0" "$@"

# The system's Python, which the Debian package python3-xlib serves.
/usr/bin/python3 "$(dirname "$0")/startup_notification.py" "$entry"
