# The two README commands: `make run` and `make test`. Both set up what is missing first.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
# STRAND_WERROR=ON makes compiler warnings errors (.ci/run sets it). Passed to CMake only when
# given, so a build folder keeps what it was configured with.
STRAND_WERROR ?=

# `make fuzz` runs each fuzz target this many seconds (tools/run_fuzz.sh).
FUZZ_SECONDS ?= 25
# `make soak` plays the random child of tests/soak this many events from this seed, drawn
# (DRAWN=1, slower) or not. A failure names the SEED and EVENTS that repeat it.
EVENTS ?= 500000
SEED ?= 1
DRAWN ?= 0
# `make install` puts the game under PREFIX; DESTDIR stages that tree in another folder
# (DESTDIR=/tmp/stage gives /tmp/stage/usr/local/bin/strandsalon), as packagers do.
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: setup build run test install bench asan fuzz soak format check-format clean

setup:
	@tools/setup.sh

build: setup
	@cmake --preset $(PRESET) $(if $(STRAND_WERROR),-DSTRAND_WERROR=$(STRAND_WERROR)) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	$(BUILD_DIR)/app/strandsalon $(ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do $$b; done

asan:
	@$(MAKE) test PRESET=asan

fuzz: setup
	@cmake --preset fuzz $(if $(STRAND_WERROR),-DSTRAND_WERROR=$(STRAND_WERROR)) >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@tools/run_fuzz.sh $(FUZZ_SECONDS)

soak: build
	STRAND_SOAK_EVENTS=$(EVENTS) STRAND_SOAK_SEED=$(SEED) STRAND_SOAK_DRAWN=$(DRAWN) \
	  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0:use_tls=0 \
	  $(BUILD_DIR)/tests/soak_tests

format: setup
	@tools/check_format.sh --fix

check-format: setup
	@tools/check_format.sh

clean:
	rm -rf build
