#!/usr/bin/env bash
# Installs the Debian packages a build needs, and nothing when they are all present:
#   scripts/install-deps.sh [editor|all]
# "editor" is what the editor and the CLI need to build and run; "all" (the default)
# adds the tests and the benchmarks. Liberation Sans stands in for Arial with the
# same metrics, so the windows are laid out as designed; Qt's own texts (context
# menus, file and print dialogs) come in Russian.
set -euo pipefail

packages=(
    build-essential cmake
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libxcb1-dev
    fonts-liberation2
)
if [ "${1:-all}" != editor ]; then
    packages+=(
        libgtest-dev libgmock-dev googletest libbenchmark-dev
        poppler-utils desktop-file-utils
        libssl-dev libengine-gost-openssl
    )
fi

exec "$(dirname "$0")/apt-install.sh" "${packages[@]}"
