# Shared by scripts/web-deps and scripts/sdl-deps, which build libraries from Debian's own
# source packages into a cached prefix. Sourced, not run. The caller sets `prefix`, `work`,
# `jobs`, `tag` (the name its messages start with) and `cmake_launcher` (an array: empty, or
# emcmake for the browser).

# The versions apt would fetch, one a line: part of each cache key.
source_versions() {
  local s
  for s in "$@"; do apt-cache showsrc "$s" 2>/dev/null | sed -n 's/^Version: //p' | head -1; done
}

# Downloads and unpacks the named source packages into the current folder (packages fetched
# there before stay as they are).
fetch_sources() {
  echo "$tag: fetching Debian's sources of $*" >&2
  apt-get source --download-only "$@" >/dev/null 2>"$work/apt-source.log" || {
    cat "$work/apt-source.log" >&2
    echo "$tag: apt-get source failed (scripts/install-deps adds the deb-src lines it needs)" >&2
    exit 1
  }
  local s dsc
  for s in "$@"; do
    for dsc in "${s}"_*.dsc; do dpkg-source --no-check -x "$dsc" >/dev/null; done
  done
}

# Configures, builds and installs one CMake project into the prefix, as a static library.
cmake_lib() {  # folder, options...
  local src="${1%/}"; shift
  echo "$tag: building $src" >&2
  "${cmake_launcher[@]}" cmake -S "$src" -B "build-$src" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$src.log" 2>&1 || { tail -40 "$work/$src.log" >&2; exit 1; }
  cmake --build "build-$src" -j "$jobs" >>"$work/$src.log" 2>&1 || { tail -40 "$work/$src.log" >&2; exit 1; }
  cmake --install "build-$src" >>"$work/$src.log" 2>&1 || { tail -40 "$work/$src.log" >&2; exit 1; }
}
