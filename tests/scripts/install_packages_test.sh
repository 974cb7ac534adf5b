#!/usr/bin/env bash
# Checks which mirror of Debian 12 the package installer takes from sample package sources, beside apt's own reading
# of the same sources; that it adds the backports of Debian 12 only where apt fetches them, in a file of its own that
# goes again when the update fails or is cancelled, and that a cancelled update is ended with the script; and that it
# refuses arguments that it does not take. apt is pointed at each sample's own folder, so this machine's package sources
# are neither read nor changed.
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

# An argument that the script does not take is refused with its usage, and nothing is done: a folder after
# --debian-12-mirror, which an earlier form took, is not passed over for the machine's mirror.
while IFS='|' read -r -a arguments; do
  status=0
  found=$(on debian "$script" "${arguments[@]}" 2>"$work/refusal") || status=$?
  [[ $status == 2 && -z $found ]] ||
    fail "${arguments[*]}" "exit $status and \"$found\", not exit 2 and nothing"
  grep -qx '  scripts/install-packages --debian-12-mirror|--debian-12-backports' "$work/refusal" ||
    fail "${arguments[*]}" "no usage, but: $(<"$work/refusal")"
done <<'END'
--debian-12-mirror|/tmp
--debian-12-backports|extra
--debian-12-mirror|--debian-12-backports
buidl
--help
build|--debian-12-mirror
build||lint
END

# Adding the backports, where updates fetch from archives in folders here, or stall on a mirror that never answers. The
# update runs as root. A user's own bookworm-backports.list, a name that guides give, lies beside the sources of the
# cases whose name ends in "-beside"; it is never written or taken away.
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
  user=$'# The backports, as the guide says\r\n# deb http://deb.debian.org/debian bookworm-backports main contrib\r\n'
  own=ostrel-bookworm-backports.list
  # The files of the sources.list.d of the case CASE, and what they hold.
  listed() {
    local file
    for file in "$work/$1/sources.list.d"/*; do
      [[ ! -e $file ]] || printf '%s %s\n' "${file##*/}" "$(sha256sum <"$file")"
    done
  }
  beside() {
    [[ $1 != *-beside ]] || printf %s "$user" >"$work/$1/sources.list.d/bookworm-backports.list"
  }
  # After an update, the case CASE takes the mirror MIRROR, adds the backports LINE from it in a file of the script's
  # own, or else nothing, and its next update works.
  backports() {
    local case=$1 line=$3 before found
    on "$case" apt-get update -qq 2>/dev/null || fail "$case" "apt cannot update"
    expect "$case" "$2"
    beside "$case"
    before=$(listed "$case")
    if on "$case" "$script" --debian-12-backports 2>/dev/null; then
      found=$(cat "$work/$case/sources.list.d/$own" 2>/dev/null) || true
    else
      found=""
    fi
    [[ $found == "$line" ]] || fail "$case" "the backports added are \"$found\", not \"$line\""
    [[ $(listed "$case" | grep -v "^$own ") == "$before" ]] ||
      fail "$case" "sources.list.d holds $(listed "$case" | tr '\n' ' '), not $before and the script's own"
    [[ -n $line || ! -e $work/$case/sources.list.d/$own ]] || fail "$case" "a failed source is left behind"
    on "$case" apt-get update -qq 2>/dev/null || fail "$case" "apt cannot update after that"
  }
  for case in added added-beside; do
    printf 'deb [trusted=yes] file:%s bookworm main\n' "$work/vendor" "$work/mirror" | sources $case sources.list
    backports $case "file:$work/mirror" "deb file:$work/mirror bookworm-backports main"
    [[ $(on $case apt-get indextargets --format '$(SOURCESENTRY)' 'Codename: bookworm-backports' 'Origin: Debian' |
      sort -u) == "$work/$case/sources.list.d/$own:1" ]] || fail $case "apt has not fetched the backports"
  done
  sources missing sources.list <<<"deb [trusted=yes] file:$work/partial bookworm main"
  backports missing "file:$work/partial" ""
  # A mirror that cannot be reached: the update only warns.
  for case in unreachable unreachable-beside; do
    sources $case sources.list <<<'deb http://127.0.0.1:9/debian bookworm main'
    fetched $case http://127.0.0.1:9/debian bookworm Debian bookworm
    backports $case http://127.0.0.1:9/debian ""
  done
  printf '%s\n' 'Types: deb' "URIs: file:$work/mirror" 'Suites: bookworm bookworm-backports' 'Components: main' \
    'Trusted: yes' | sources present mirror.sources
  backports present "file:$work/mirror" ""
  on present "$script" --debian-12-backports 2>/dev/null || fail present "the backports that apt reads are not enough"
  # A source of the backports that the user has just added, and that no update has fetched yet, is updated rather than
  # given to apt a second time.
  sources fresh sources.list <<<"deb [trusted=yes] file:$work/mirror bookworm main"
  on fresh apt-get update -qq 2>/dev/null || fail fresh "apt cannot update"
  sources fresh bookworm-backports.list <<<"deb file:$work/mirror/ bookworm-backports main"
  before=$(listed fresh)
  on fresh "$script" --debian-12-backports 2>"$work/fresh.err" ||
    fail fresh "the backports are not added: $(<"$work/fresh.err")"
  ! grep -q 'configured multiple times' "$work/fresh.err" || fail fresh "apt is given the backports twice"
  [[ $(listed fresh) == "$before" ]] || fail fresh "sources.list.d holds $(listed fresh | tr '\n' ' '), not $before"

  # A mirror on this machine that takes connections and never answers, for a minute at most; a line for each.
  python3 - "$work/stalled" <<'END' &
import socket, sys, time
server = socket.create_server(("127.0.0.1", 0))
server.settimeout(0.2)
held = []
with open(sys.argv[1] + ".port", "w") as port:
    print(server.getsockname()[1], file=port)
end = time.monotonic() + 60
while time.monotonic() < end:
    try:
        held.append(server.accept()[0])
    except socket.timeout:
        continue
    with open(sys.argv[1] + ".log", "a") as log:
        print(len(held), file=log)
END
  stalled=$!
  for _ in {1..50}; do
    [[ ! -s $work/stalled.port ]] || break
    sleep 0.1
  done
  stalled_uri=http://127.0.0.1:$(<"$work/stalled.port")/debian
  : >"$work/stalled.log"
  # The sources of the case CASE name the mirror at URI; in a case whose name ends in "-fresh", the user has just added
  # its backports too, which no update has fetched yet.
  mirror_sources() {
    sources "$1" sources.list <<<"deb [trusted=yes] $2 bookworm main"
    [[ $1 != *-fresh ]] || sources "$1" bookworm-backports.list <<<"deb [trusted=yes] $2 bookworm-backports main"
  }
  # The script, run on the case CASE in a process group of its own, is cancelled by the signal SIGNAL, sent to it
  # alone or to its whole group, as timeout and terminals send it, while its update waits on the stalled mirror. It
  # ends by that signal, within seconds, and leaves sources.list.d as it was; no process that it started is left to
  # hold the lock of the lists, so that the next update runs.
  cancelled() {
    local case=$1 signal=$2 to=$3 before connections pid status=0 lingered="" left
    mirror_sources "$case" "$stalled_uri"
    fetched "$case" "$stalled_uri" bookworm Debian bookworm
    beside "$case"
    before=$(listed "$case")
    connections=$(wc -l <"$work/stalled.log")
    APT_CONFIG=$work/$case/apt.conf env --default-signal=INT setsid "$script" --debian-12-backports 2>/dev/null &
    pid=$!
    for _ in {1..100}; do
      (($(wc -l <"$work/stalled.log") == connections)) || break
      sleep 0.1
    done
    if [[ $to == group ]]; then
      kill -s "$signal" -- "-$pid"
    else
      kill -s "$signal" "$pid"
    fi
    # The shell's own word on a job that a signal ended is not wanted here.
    {
      for _ in {1..100}; do
        kill -0 "$pid" || break
        sleep 0.1
      done
      if kill -0 "$pid"; then
        kill -s KILL -- "-$pid"
        lingered=1
      fi
      wait "$pid" || status=$?
    } 2>/dev/null
    [[ -z $lingered ]] || fail "$case" "the script goes on for 10 s after SIG$signal"
    ((status == 128 + $(kill -l "$signal"))) || fail "$case" "exit $status after SIG$signal"
    [[ $(listed "$case") == "$before" ]] ||
      fail "$case" "sources.list.d holds $(listed "$case" | tr '\n' ' '), not $before"
    # The processes of the script's own session that still run, once those that end with it have had a moment.
    for _ in {1..20}; do
      left=$(ps -o pid=,stat=,args= -s "$pid" | awk '$2 !~ /^Z/') || true
      [[ -n $left ]] || break
      sleep 0.1
    done
    [[ -z $left ]] || fail "$case" "after SIG$signal, these go on: ${left//$'\n'/; }"
    mirror_sources "$case" "file:$work/mirror"
    on "$case" apt-get update -qq 2>"$work/$case.update" ||
      fail "$case" "the next update fails: $(<"$work/$case.update")"
    # What a faulty script left behind goes with its case.
    kill -s KILL -- "-$pid" 2>/dev/null || true
  }
  for signal in TERM INT HUP; do
    for to in alone group; do
      cancelled "cancelled-$signal-$to" $signal $to
      cancelled "cancelled-$signal-$to-beside" $signal $to
      cancelled "cancelled-$signal-$to-fresh" $signal $to
    done
  done
  kill "$stalled"
fi

((failures == 0))
