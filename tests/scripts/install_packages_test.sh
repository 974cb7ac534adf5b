#!/usr/bin/env bash
# Checks which mirror of Debian 12 the package installer takes from sample package sources, beside apt's own reading
# of the same sources, and that it adds the backports of Debian 12 only where apt fetches them. apt is pointed at each
# sample's own folder, so this machine's package sources are neither read nor changed.
#   install_packages_test.sh scripts/install-packages
set -euo pipefail

if ! command -v apt-get >/dev/null; then
  echo "apt is not here" >&2
  exit 77
fi
script=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "$1: $2" >&2
  failures=$((failures + 1))
}

# apt, or the script, run on the sources of the case CASE.
on() {
  local case=$1
  [[ -e $work/$case/apt.conf ]] || configure "$case"
  APT_CONFIG=$work/$case/apt.conf "${@:2}"
}
configure() {
  local folder=$work/$1
  mkdir -p "$folder"/{sources.list.d,lists/partial,cache,parts}
  cat >"$folder/apt.conf" <<END
Dir::Etc::sourcelist "$folder/sources.list";
Dir::Etc::sourceparts "$folder/sources.list.d";
Dir::Etc::parts "$folder/parts";
Dir::State::Lists "$folder/lists";
Dir::Cache "$folder/cache";
Dir::Cache::pkgcache "";
Dir::Cache::srcpkgcache "";
APT::Architecture "amd64";
APT::Architectures { "amd64"; };
APT::Sandbox::User "root";
Acquire::AllowInsecureRepositories "true";
Acquire::Retries "0";
END
}

# Standard input becomes the file FILE of the sources of the case CASE: sources.list, or one in sources.list.d.
sources() {
  on "$1" true
  if [[ $2 == sources.list ]]; then
    cat >"$work/$1/$2"
  else
    cat >"$work/$1/sources.list.d/$2"
  fi
}

# The lists of the case CASE hold what an update fetches from the suite SUITE at URI: a Release file of the origin
# ORIGIN and the codename CODENAME, and its indexes, in the files that apt names for them.
fetched() {
  local case=$1 uri=$2 suite=$3 origin=$4 codename=$5 filename metakey
  while IFS=$'\t' read -r filename metakey; do
    : >"$filename"
    printf '%s\n' "Origin: $origin" "Label: $origin" "Codename: $codename" >"${filename%"${metakey//\//_}"}Release"
  done < <(on "$case" apt-get indextargets --no-release-info \
    --format $'$(REPO_URI)\t$(RELEASE)\t$(FILENAME)\t$(METAKEY)' |
    awk -F '\t' -v OFS='\t' -v uri="$uri/" -v suite="$suite" '$1 == uri && $2 == suite { print $3, $4 }')
}

# apt reads the sources of the case CASE without a word, and its sources of Debian packages for bookworm are the URIs
# that follow, in its order.
reads() {
  local case=$1 read errors
  errors=$(on "$case" apt-get indextargets --no-release-info \
    --format $'$(TARGET_OF)\t$(RELEASE)\t$(REPO_URI)' 2>&1 >"$work/$case/read") || true
  [[ -z $errors ]] || fail "$case" "apt says $errors"
  read=$(awk -F '\t' '$1 == "deb" && $2 == "bookworm" { sub(/\/$/, "", $3); print $3 }' "$work/$case/read" | uniq)
  [[ $read == "$(printf '%s\n' "${@:2}")" ]] || fail "$case" "apt reads ${read//$'\n'/ }, not $*"
}

# The case CASE gives the mirror MIRROR, or none when it is empty.
expect() {
  local found
  found=$(on "$1" "$script" --debian-12-mirror 2>/dev/null) || true
  [[ $found == "$2" ]] || fail "$1" "the mirror taken is \"$found\", not \"$2\""
}

# As Debian 12 installs them, with a comment inside a stanza. Before an update, apt knows of no Release file, so
# nothing tells that the mirror is Debian's.
debian_sources() {
  sources "$1" debian.sources <<'END'
Types: deb
# A comment inside the stanza
URIs: http://debian.example/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://debian.example/debian-security
Suites: bookworm-security
Components: main
END
}
debian_sources unfetched
reads unfetched http://debian.example/debian
expect unfetched ""
debian_sources debian
fetched debian http://debian.example/debian bookworm Debian bookworm
fetched debian http://debian.example/debian bookworm-updates Debian bookworm-updates
fetched debian http://debian.example/debian-security bookworm-security Debian bookworm-security
expect debian http://debian.example/debian

# A vendor's archive whose suite is bookworm, the way that vendors of containers and browsers give theirs, read
# before Debian's or after it.
for case in vendor-after vendor-before; do
  debian_sources $case
  fetched $case http://debian.example/debian bookworm Debian bookworm
done
vendor='deb [arch=amd64 signed-by=/etc/apt/keyrings/vendor.asc] https://vendor.example.com/linux/debian bookworm stable'
sources vendor-after vendor.list <<<"$vendor"
sources vendor-before sources.list <<<"$vendor"
for case in vendor-after vendor-before; do
  fetched $case https://vendor.example.com/linux/debian bookworm Vendor bookworm
  expect $case http://debian.example/debian
done
reads vendor-after http://debian.example/debian https://vendor.example.com/linux/debian
reads vendor-before https://vendor.example.com/linux/debian http://debian.example/debian

# A line of blanks and tabs does not end a stanza: the two halves are one, and the later URIs stand.
printf '%s\n' 'Types: deb' 'URIs: http://first.example/debian' 'Suites: bookworm' ' 	 ' \
  'Components: main' 'URIs: http://second.example/debian' | sources blanks debian.sources
reads blanks http://second.example/debian
fetched blanks http://second.example/debian bookworm Debian bookworm
expect blanks http://second.example/debian

# A link to nothing and a folder among the sources are passed over, and the sources after them still count.
sources dangling mirror.sources <<'END'
Types: deb
URIs: http://mirror.example/debian
Suites: bookworm
Components: main
END
ln -s "$work/nowhere.sources" "$work/dangling/sources.list.d/broken.sources"
mkdir "$work/dangling/sources.list.d/folder.sources"
reads dangling http://mirror.example/debian
fetched dangling http://mirror.example/debian bookworm Debian bookworm
expect dangling http://mirror.example/debian

# Files that apt passes over for their names, and stanzas that it takes for disabled, though their archives are
# Debian's.
for file in 'mirror copy.list' 'mirror~.list' 'mirror+.list'; do
  sources names "$file" <<<'deb http://passed-over.example/debian bookworm main'
done
sources names mirrors.sources <<'END'
Types: deb
URIs: http://disabled.example/debian
Suites: bookworm
Components: main
Enabled: 0

Types: deb
URIs: http://no.example/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb
URIs: http://enabled.example/debian
Suites: bookworm
Components: main
Enabled: yes
END
for uri in http://passed-over.example/debian http://disabled.example/debian http://no.example/debian \
  http://enabled.example/debian; do
  fetched names $uri bookworm Debian bookworm
done
reads names http://enabled.example/debian
expect names http://enabled.example/debian

# Field names in any case and with a blank before the colon, Windows line ends, values that go on in the lines below,
# and an embedded key whose lines look like fields.
sed 's/$/\r/' <<'END' | sources spelling mirrors.sources
types : deb
SUITES: trixie
 bookworm
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 URIs: http://key.example/debian
 -----END PGP PUBLIC KEY BLOCK-----
#URIs: http://comment.example/debian
uris: http://spelling.example/debian
components: main
END
reads spelling http://spelling.example/debian
fetched spelling http://spelling.example/debian bookworm Debian bookworm
expect spelling http://spelling.example/debian

# The one-line format, with options, a source of source packages, a CD, which cannot be updated from, and a mirror at
# an IPv6 address.
sources one-line sources.list <<'END'
deb-src http://sources.example/debian bookworm main
# deb http://comment.example/debian bookworm main
deb cdrom:[Debian GNU/Linux 12.5.0 _Bookworm_ - Official amd64 DVD Binary-1 20240210-11:28]/ bookworm contrib main
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://[2001:db8::10]/debian bookworm main
END
reads one-line 'cdrom://[Debian GNU/Linux 12.5.0 _Bookworm_ - Official amd64 DVD Binary-1 20240210-11:28]' \
  'http://[2001:db8::10]/debian'
fetched one-line 'cdrom://[Debian GNU/Linux 12.5.0 _Bookworm_ - Official amd64 DVD Binary-1 20240210-11:28]' bookworm \
  Debian bookworm
fetched one-line 'http://[2001:db8::10]/debian' bookworm Debian bookworm
expect one-line 'http://[2001:db8::10]/debian'

# Debian 12 by the codename of its Release file, whatever suite the source names; and no Debian 12 at all.
sources codename sources.list <<<'deb http://oldstable.example/debian oldstable main'
reads codename
fetched codename http://oldstable.example/debian oldstable Debian bookworm
expect codename http://oldstable.example/debian
sources elsewhere mirrors.sources <<'END'
Types: deb
URIs: http://trixie.example/debian
Suites: trixie bookworm-backports
Components: main
END
reads elsewhere
fetched elsewhere http://trixie.example/debian trixie Debian trixie
fetched elsewhere http://trixie.example/debian bookworm-backports Debian bookworm-backports
expect elsewhere ""

# apt refuses a stanza without components, and all the sources with it.
debian_sources refused
fetched refused http://debian.example/debian bookworm Debian bookworm
printf '%s\n' 'Types: deb' 'URIs: http://components.example/debian' 'Suites: bookworm' | sources refused none.sources
expect refused ""

# Adding the backports, where updates fetch from archives in folders here. The update runs as root.
if ((EUID == 0)); then
  # An archive in the folder FOLDER of the origin ORIGIN holds its suites SUITE..., each with one package.
  archive() {
    local folder=$work/$1 origin=$2 suite index
    for suite in "${@:3}"; do
      index=$folder/dists/$suite/main/binary-amd64/Packages
      mkdir -p "${index%/*}"
      printf '%s\n' "Package: sample-$suite" 'Version: 1' 'Architecture: all' >"$index"
      printf '%s\n' "Origin: $origin" "Label: $origin" "Codename: $suite" "Date: $(LC_ALL=C date -u -R)" \
        'Architectures: amd64' 'Components: main' 'SHA256:' \
        " $(sha256sum <"$index" | cut -d ' ' -f 1) $(stat -c %s "$index") main/binary-amd64/Packages" \
        >"$folder/dists/$suite/Release"
    done
  }
  archive mirror Debian bookworm bookworm-backports
  archive partial Debian bookworm
  archive vendor Vendor bookworm bookworm-backports
  # After an update, the case CASE takes the mirror MIRROR, adds the backports LINE from it or else nothing, and its
  # next update works.
  backports() {
    local case=$1 line=$3 found
    on "$case" apt-get update -qq 2>/dev/null || fail "$case" "apt cannot update"
    expect "$case" "$2"
    if on "$case" "$script" --debian-12-backports 2>/dev/null; then
      found=$(cat "$work/$case/sources.list.d/bookworm-backports.list" 2>/dev/null) || true
    else
      [[ ! -e $work/$case/sources.list.d/bookworm-backports.list ]] || fail "$case" "a failed source is left behind"
      found=""
    fi
    [[ $found == "$line" ]] || fail "$case" "the backports added are \"$found\", not \"$line\""
    on "$case" apt-get update -qq 2>/dev/null || fail "$case" "apt cannot update after that"
  }
  printf 'deb [trusted=yes] file:%s bookworm main\n' "$work/vendor" "$work/mirror" | sources added sources.list
  backports added "file:$work/mirror" "deb file:$work/mirror bookworm-backports main"
  [[ -n $(on added apt-get indextargets 'Codename: bookworm-backports' 'Origin: Debian') ]] ||
    fail added "apt has not fetched the backports"
  sources missing sources.list <<<"deb [trusted=yes] file:$work/partial bookworm main"
  backports missing "file:$work/partial" ""
  # A mirror that cannot be reached: the update only warns.
  sources unreachable sources.list <<<'deb http://127.0.0.1:9/debian bookworm main'
  fetched unreachable http://127.0.0.1:9/debian bookworm Debian bookworm
  backports unreachable http://127.0.0.1:9/debian ""
  printf '%s\n' 'Types: deb' "URIs: file:$work/mirror" 'Suites: bookworm bookworm-backports' 'Components: main' \
    'Trusted: yes' | sources present mirror.sources
  backports present "file:$work/mirror" ""
  on present "$script" --debian-12-backports 2>/dev/null || fail present "the backports that apt reads are not enough"
fi

((failures == 0))
