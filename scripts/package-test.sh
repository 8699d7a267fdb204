#!/usr/bin/env bash
# Builds the Debian package, installs it with apt into a minimal Debian 12 root made by
# debootstrap, starts the installed program there under Xvfb and saves a screenshot:
#   bash scripts/package-test.sh [work folder]        (default: build/package-test)
# Needs root (debootstrap, chroot, mounts) and a Debian mirror: the one this machine's apt sources
# name for bookworm, or LUMORO_DEBIAN_MIRROR=<url> to choose another. Not part of CI: it takes
# minutes and downloads a whole system. Nothing it makes belongs in git; all of it stays in the work
# folder (the pristine root is kept there and copied for each run, so a rerun is quicker).
# LUMORO_DEB=<file> tests a package built elsewhere instead of building one.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(realpath -m "${1:-build/package-test}")

# The first bookworm archive the machine's apt sources name: a `deb` line of a one-line list, or
# the first URI of a deb822 stanza (Types: deb, Suites: bookworm) that is not disabled. The
# project names no mirror of its own: machines differ in which one they may reach.
apt_mirror() {
    local file
    local found
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*; do
        [[ -f $file && -r $file ]] || continue
        case $file in
        *.list)
            found=$(awk '{ sub(/#.*/, ""); gsub(/\[[^]]*\]/, "") }
                $1 == "deb" && $3 == "bookworm" { print $2; exit }' "$file")
            ;;
        *.sources)
            found=$(awk '
                function take() {
                    if (deb && bookworm && enabled && uri != "") { print uri; found = 1; exit }
                    deb = 0; bookworm = 0; enabled = 1; uri = ""
                }
                BEGIN { enabled = 1 }
                /^[ \t]*#/ { next }
                /^[ \t]*$/ { take(); next }
                /^[^ \t][^:]*:/ {
                    key = tolower($0); sub(/:.*/, "", key)
                    value = $0; sub(/^[^:]*:[ \t]*/, "", value)
                    n = split(value, word, /[ \t]+/)
                    if (key == "types") { for (i = 1; i <= n; i++) if (word[i] == "deb") deb = 1 }
                    else if (key == "suites") { for (i = 1; i <= n; i++) if (word[i] == "bookworm") bookworm = 1 }
                    else if (key == "enabled") { enabled = tolower(word[1]) != "no" }
                    else if (key == "uris") { uri = word[1] }
                }
                END { if (!found) take() }' "$file")
            ;;
        *) found= ;;
        esac
        if [[ -n $found ]]; then
            echo "$found"
            return 0
        fi
    done
    return 1
}
mirror=${LUMORO_DEBIAN_MIRROR:-$(apt_mirror || true)}
if [[ -z $mirror ]]; then
    echo "No Debian mirror for bookworm in /etc/apt/sources.list(.d); set LUMORO_DEBIAN_MIRROR=<url of a Debian archive>." >&2
    exit 1
fi
echo "Mirror: $mirror"
mkdir -p "$work"

# The package.
if [[ -n ${LUMORO_DEB:-} ]]; then
    deb=$(realpath "$LUMORO_DEB")
else
    bash scripts/install-deps.sh
    cmake --preset release >/dev/null
    cmake --build --preset release
    (cd build/release && cpack -G DEB >/dev/null)
    deb=$(ls -t build/release/lumoro_*.deb | head -n 1)
fi
echo "Package: $deb"
dpkg-deb --field "$deb" Package Version Depends

# A clean Debian 12 root: nothing but the minimal base system.
base=$work/bookworm-base
if [[ ! -f $base/.complete ]]; then
    rm -rf "$base"
    debootstrap --variant=minbase bookworm "$base" "$mirror"
    touch "$base/.complete"
fi
root=$work/root
mounted=()
cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
rm -rf "$root"
cp -a "$base" "$root"
rm -f "$root/.complete"
for fs in proc sys dev; do
    mount --rbind "/$fs" "$root/$fs"
    mount --make-rslave "$root/$fs"
    mounted+=("$root/$fs")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/lumoro.deb"

# apt installs the package with what its Depends name, nothing else; the display and the
# screenshot tool are the test's own.
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends /tmp/lumoro.deb
in_root dpkg -L lumoro | grep -E '^/usr/(bin|share/(applications|metainfo|icons/hicolor/(48x48|scalable)))/' || true
data_sum_before=$(in_root sh -c 'find /usr/share/lumoro/Data -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum')
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xvfb xauth x11-apps

# The installed program, started as a parent would from the menu: by its name on the PATH, as a
# user of the machine.
in_root sh -c 'id pupil >/dev/null 2>&1 || useradd --create-home pupil'
in_root su pupil -c "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1366x768x24' sh -c '
    lumoro > /tmp/lumoro.out 2>&1 & program=\$!
    sleep 10
    xwd -root -silent > /tmp/installed.xwd
    if kill -0 \$program 2>/dev/null; then echo running > /tmp/lumoro.state; else echo ended > /tmp/lumoro.state; fi
    kill \$program 2>/dev/null; wait \$program 2>/dev/null || true
'"
state=$(cat "$root/tmp/lumoro.state")
convert "$root/tmp/installed.xwd" "$work/installed-program.png"
echo "Screenshot: $work/installed-program.png"
echo "--- the program's output"
cat "$root/tmp/lumoro.out" || true
data_sum_after=$(in_root sh -c 'find /usr/share/lumoro/Data -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum')
if [[ $state != running ]]; then
    echo "FAILED: the installed program ended before its screenshot"
    exit 1
fi
if [[ $data_sum_before != "$data_sum_after" ]]; then
    echo "FAILED: the installed Data/ changed"
    exit 1
fi
echo "The installed program ran; its Data/ is unchanged."
