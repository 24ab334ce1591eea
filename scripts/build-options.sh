# build-options.sh -- sourced by scripts/test, scripts/determinism and scripts/soak: the sanitizer
# build they share, so each configures build-asan the same way and none undoes another's cache.
asan_dir=build-asan
asan_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DFROSTMAW_SANITIZE=ON -DFROSTMAW_BENCH=OFF)
