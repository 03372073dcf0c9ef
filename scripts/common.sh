# Shared by the scripts of this folder.

cd "$(dirname "${BASH_SOURCE[0]}")/.."
jobs=${JOBS:-$(nproc)}
build_dir=build
build_options=(-DCMAKE_BUILD_TYPE=Release)

# Switches to the build that the argument names; fails when it names none.
choose_build() {
  case $1 in
    --debug) build_dir=build-debug build_options=(-DCMAKE_BUILD_TYPE=Debug) ;;
    --sanitize) build_dir=build-sanitize build_options=(-DCMAKE_BUILD_TYPE=Debug -DHULPLOR_SANITIZE=ON) ;;
    *) return 1 ;;
  esac
}

# Builds the given targets, or all of them.
build() {
  scripts/setup
  [[ -f $build_dir/build.ninja ]] || cmake -S . -B "$build_dir" -G Ninja "${build_options[@]}"
  cmake --build "$build_dir" --parallel "$jobs" ${1:+--target "$@"}
}
