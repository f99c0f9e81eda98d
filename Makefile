# The two README commands: `make run` and `make test`. Both set up what is missing first.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: setup build run test bench asan clean

setup:
	@tools/setup.sh

build: setup
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	$(BUILD_DIR)/app/strandsalon $(ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do $$b; done

asan:
	@$(MAKE) test PRESET=asan

clean:
	rm -rf build
