# The front door. Each target installs what it lacks and builds what it needs.

BUILD ?= build
JOBS ?= $(shell nproc)
SOURCES = $(shell find include src tests bench -name '*.cpp' -o -name '*.h')

.PHONY: all run test bench screenshots format check-format clean

all: $(BUILD)/build.ninja
	@scripts/install-packages build test
	cmake --build $(BUILD) -j $(JOBS)

$(BUILD)/build.ninja:
	@scripts/install-packages build test
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache $(CMAKE_OPTIONS)

run: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target program
	$(BUILD)/bin/tqco4 --demo

test: all
	scripts/with-postgres ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

bench: all
	scripts/with-postgres $(BUILD)/bin/tqco4-bench

screenshots: all
	$(BUILD)/bin/tqco4-screenshots $(BUILD)/screenshots

format:
	@clang-format -i $(SOURCES)

check-format:
	@scripts/install-packages lint
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build build-*
