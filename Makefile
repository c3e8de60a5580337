# Wonder War: the two commands a fresh Debian 12 machine needs are `make play` and `make test`.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
ASAN_DIR := build/asan
FUZZ_DIR := build/fuzz
PREFIX ?= /usr/local
CMAKE_FLAGS := -G Ninja -Wno-dev

.PHONY: all deps deps-web configure build play sim sweep balance test test-release test-asan bench fuzz install clean \
  web web-serve test-web

all: build

deps:
	@scripts/install-deps

$(RELEASE_DIR)/build.ninja: | deps
	cmake -S . -B $(RELEASE_DIR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN_DIR)/build.ninja: | deps
	cmake -S . -B $(ASAN_DIR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DWONDERWAR_SANITIZE=ON -DWONDERWAR_BENCH=OFF

build: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS)

# The game's window with a battle of the player's current level; headless where there is no display.
play: build
	$(RELEASE_DIR)/src/app/wonderwar

sim: build
	$(RELEASE_DIR)/src/app/wonderwar-sim $(ARGS)

# Every level once with the balanced autopilot; SWEEP_SECONDS caps each battle.
SWEEP_SECONDS ?= 300
sweep: build
	SWEEP_SECONDS=$(SWEEP_SECONDS) SWEEP_JOBS=$(JOBS) scripts/sweep $(RELEASE_DIR)/src/app/wonderwar-sim

# The balance report docs/balance.md: every level with BALANCE_SEEDS seeds and three upgrade
# choices, at most 12 battles at once; a few minutes on a large machine, half an hour on two cores.
BALANCE_SEEDS ?= 1-8
balance: build
	$(RELEASE_DIR)/src/app/wonderwar-balance --seeds $(BALANCE_SEEDS) --upgrades model,none,max --max-seconds 900 \
	  --out docs/balance.md --notes docs/balance-notes.md --command "make balance"

test-release: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	ctest --test-dir $(RELEASE_DIR) --output-on-failure -j $(JOBS)

test-asan: deps $(ASAN_DIR)/build.ninja
	cmake --build $(ASAN_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)

test: test-release test-asan

# The programs, the game data, the generated pictures and sounds, the desktop entry and the icon,
# under PREFIX (DESTDIR is honoured as well).
install: build
	cmake --install $(RELEASE_DIR) --prefix $(PREFIX)

# Every fuzzer of tests/fuzz at once for FUZZ_SECONDS each, in a clang tree of its own; what they
# find stays in build/fuzz/corpus/ and build/fuzz/crashes/.
FUZZ_SECONDS ?= 300
$(FUZZ_DIR)/build.ninja: | deps
	CC=clang-16 CXX=clang++-16 cmake -S . -B $(FUZZ_DIR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWONDERWAR_FUZZ=ON \
	  -DWONDERWAR_BENCH=OFF

fuzz: deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz $(FUZZ_DIR)

# The browser build in build/web/dist/ (see the README): the libraries are built once into
# ~/.cache/wonderwar-web, the pictures and sounds by the release tree's generators.
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8080
deps-web:
	@scripts/install-deps --web

web: deps-web
	JOBS=$(JOBS) scripts/web-build

web-serve: web
	python3 web/serve.py build/web/dist --host $(WEB_HOST) --port $(WEB_PORT)

# The page plays a battle in headless Chromium; the WebAssembly battle runner under node gives
# the native runner's records.
test-web: web
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target wonderwar-sim
	scripts/web-test $(RELEASE_DIR)/src/app/wonderwar-sim build/web/wonderwar-sim

bench: build
	@for b in $(RELEASE_DIR)/bench/bench_*; do echo "== $$b"; $$b || exit 1; done

clean:
	rm -rf build
