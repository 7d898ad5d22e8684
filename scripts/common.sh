# What ./run and ./test share. To be sourced from the project's root.

game_packages=(
  g++ cmake ninja-build pkg-config python3 python3-pil
  qt6-base-dev qt6-declarative-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
  qml6-module-qtquick qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  nlohmann-json3-dev libfmt-dev libssl-dev libsdl2-mixer-dev libsqlite3-dev libmicrohttpd-dev
  fontconfig fonts-open-sans fonts-mplus fonts-dejavu-core fonts-noto-color-emoji
  unicode-cldr-core espeak-ng fluidsynth timgm6mb-soundfont lame nodejs
  python3-mecab mecab-ipadic-utf8 unidic-mecab
  python3-pyphen hyphen-en-us hyphen-uk hyphen-ru hyphen-pl hyphen-de hyphen-es hyphen-fr hyphen-pt-pt hyphen-pt-br
  hyphen-cs hyphen-it hyphen-id hyphen-sv hyphen-da hyphen-el hyphen-sk hyphen-hu hyphen-ro
)
# MeCab and its two dictionaries keep the build's line breaks in Japanese out of words.
# Debian has no hyphenation dictionary of Turkish; these sources of a Rust library bring its patterns.
game_packages+=(librust-hyphenation-dev)
# The phrase segmenter for Japanese comes through npm, which some builds of Node.js bring along and which then
# conflicts with Debian's own package of it.
command -v npm >/dev/null || game_packages+=(npm)
test_packages=(libgtest-dev libgmock-dev clang-format openssl tzdata xvfb xauth xdotool)

say() { printf '\033[1m%s\033[0m\n' "$*" >&2; }

is_debian_12() { grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; }

install_missing() {
  if ! is_debian_12; then
    say "This is not Debian 12, so nothing is installed. The build needs the equivalents of: $*"
    return
  fi
  local package missing=() sudo=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      say "Some packages are missing, and installing them needs root. As root, run:"
      printf '  apt-get install --no-install-recommends %s\n' "${missing[*]}" >&2
      say "or install sudo and give yourself the right to use it, then try again."
      return 1
    fi
    sudo=(sudo)
  fi
  say "Installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER TARGET...
build() {
  local preset=$1 folder=$2
  shift 2
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset" >&2
  cmake --build "$folder" --parallel "$(nproc)" --target "$@" >&2
}
