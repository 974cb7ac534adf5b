#!/usr/bin/env bash
# Checks which mirror of Debian 12 the package installer takes from sample package sources of both of apt's formats.
#   install_packages_test.sh scripts/install-packages
set -euo pipefail

script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Standard input becomes the file FILE of the sources of the case CASE: sources.list, or one in sources.list.d.
sources() {
  mkdir -p "$work/$1/sources.list.d"
  if [[ $2 == sources.list ]]; then
    cat >"$work/$1/$2"
  else
    cat >"$work/$1/sources.list.d/$2"
  fi
}
# The case CASE gives the mirror MIRROR, or none when it is empty.
expect() {
  local found
  found=$("$script" --debian-12-mirror "$work/$1" || true)
  if [[ $found != "$2" ]]; then
    echo "$1: the mirror taken is \"$found\", not \"$2\"" >&2
    failures=$((failures + 1))
  fi
}

# As Debian 12 installs them, with comments inside the stanzas.
sources debian debian.sources <<'END'
Types: deb
# http://snapshot.debian.org/archive/debian/20250520T000000Z
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
END
expect debian http://deb.debian.org/debian

sources disabled mirrors.sources <<'END'
Enabled: no
Types: deb
URIs: http://disabled.example/debian
Suites: bookworm

Types: deb
URIs: http://enabled.example/debian
Suites: bookworm
Enabled: Yes
END
expect disabled http://enabled.example/debian

sources only-sources mirrors.sources <<'END'
Types: deb-src
URIs: http://sources.example/debian
Suites: bookworm

Types: deb-src deb
URIs: http://both.example/debian http://second.example/debian
Suites: bookworm
END
expect only-sources http://both.example/debian

sed 's/$/\r/' <<'END' | sources crlf debian.sources
Types: deb
URIs: http://crlf.example/debian
Suites: bookworm
Components: main

END
expect crlf http://crlf.example/debian

# The line between the stanzas holds blanks: the second one's URIs are not the first one's.
printf '%s\n' 'Types: deb' 'URIs: http://first.example/debian' 'Suites: bookworm' '  ' \
  'Types: deb' 'Suites: trixie' 'URIs: http://second.example/debian' | sources blanks debian.sources
expect blanks http://first.example/debian

# Names in any case; a value that goes on in the lines below, and an embedded key whose lines look like fields.
sources spelling mirrors.sources <<'END'
types: deb
SUITES: trixie
 bookworm
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 URIs: http://key.example/debian
 -----END PGP PUBLIC KEY BLOCK-----
#URIs: http://comment.example/debian
uris: http://spelling.example/debian
END
expect spelling http://spelling.example/debian

sources elsewhere mirrors.sources <<'END'
Types: deb
URIs: http://trixie.example/debian
Suites: trixie bookworm-backports

Types: deb
URIs: http://disabled.example/debian
Suites: bookworm
Enabled: no
END
expect elsewhere ""

# The one-line format is read first, and its options and source lines are passed over.
sources one-line sources.list <<'END'
deb-src http://sources.example/debian bookworm main
# deb http://comment.example/debian bookworm main
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://list.example/debian bookworm main
END
sources one-line debian.sources <<'END'
Types: deb
URIs: http://stanza.example/debian
Suites: bookworm
END
expect one-line http://list.example/debian

((failures == 0))
