# Shared by ./play and ./check, which source it from the top of the project.

# need PACKAGE...: installs those that are missing, along with what tools/packages.txt lists.
need() {
  local packages missing=() package sudo=()
  read -rd '' -a packages < <(grep -v '^#' tools/packages.txt; echo "$@") || true

  if ! command -v apt-get >/dev/null; then
    [[ -e build/bin/krav ]] || echo "This is not Debian. Please see that you have the equivalents" \
      "of these packages: ${packages[*]}" >&2
    return
  fi
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
  [[ -e $2/build.ninja ]] || cmake --preset "$1"
  ninja -C "$2" "${@:3}"
}
