# A thin front for CMake.
BUILD ?= build
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: all run test bench clean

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
	cmake --build $(BUILD) -j $(JOBS) --target zeilwerk_bench
	cd $(BUILD) && bench/zeilwerk_bench "$(ROWS)"

clean:
	rm -rf $(BUILD)
