# A thin front for CMake.
BUILD ?= build
FUZZ_SECONDS ?= 600
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: all run test bench fuzz clean

all:
	@tools/install-missing build
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: all
	cd $(BUILD)/playground && ../zeilwerk

test:
	@tools/install-missing test
	cmake -S . -B $(BUILD) -DZEILWERK_TESTS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest -j $(JOBS) --output-on-failure

# `make bench ROWS=sort` runs only the rows with that in their name.
bench: all
	@tools/install-missing bench
	cmake --build $(BUILD) -j $(JOBS) --target zeilwerk_bench
	cd $(BUILD) && bench/zeilwerk_bench "$(ROWS)"

# Damaged macros and random keys, each for FUZZ_SECONDS, under the sanitizers.
fuzz:
	@tools/install-missing build
	cmake -S . -B $(BUILD)-sanitized -DZEILWERK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(BUILD)-sanitized -j $(JOBS) --target zeilwerk_fuzz
	cd $(BUILD)-sanitized && fuzz/zeilwerk_fuzz macros $(FUZZ_SECONDS) \
	                      && fuzz/zeilwerk_fuzz keys $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(BUILD)-sanitized
