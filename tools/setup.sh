# Shared by ./play, ./test and .ci/run: installs what is missing, and builds. Sourced with `root` set.

install_missing_packages() {
  local wanted missing=() installed package
  wanted=$(sed 's/#.*//' "$root/packages.txt")
  if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
    [ -n "${VORLIX_SKIP_PACKAGES:-}" ] && return
    echo "This is not Debian 12, so nothing can be installed for you. Install your system's equivalents of:" >&2
    echo $wanted | fold -s -w 100 >&2
    echo "Then run this command again with VORLIX_SKIP_PACKAGES=1." >&2
    exit 1
  fi

  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  for package in $wanted; do
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return

  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING
  cmake --build "$root/build/$preset" ${1:+--target "$@"}
}
