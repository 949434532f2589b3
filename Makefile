# The front door. Each target installs what it lacks and builds what it needs.

BUILD ?= build
JOBS ?= $(shell nproc)
SOURCES = $(shell find include src tests bench -name '*.cpp' -o -name '*.h')

FUZZ_TARGETS = fuzz-pictures fuzz-settings fuzz-sql_literals
FUZZ_SECONDS ?= 180

.PHONY: all run test test-asan test-tsan fuzz tidy bench screenshots readme-images format check-format clean

all: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

$(BUILD)/build.ninja:
	@scripts/install-packages build
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache $(CMAKE_OPTIONS)

run: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target program
	$(BUILD)/bin/tqco4 --demo

test: all
	@scripts/install-packages test
	scripts/with-postgres ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

bench: all
	@scripts/install-packages test
	scripts/with-postgres $(BUILD)/bin/tqco4-bench

# The same tests under AddressSanitizer with UBSan, and under ThreadSanitizer.
test-asan:
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  $(MAKE) test BUILD=build-asan CMAKE_OPTIONS=-DTQCO4_SANITIZE=address,undefined

test-tsan:
	TSAN_OPTIONS=suppressions=$(CURDIR)/tests/tsan.supp \
	  $(MAKE) test BUILD=build-tsan CMAKE_OPTIONS=-DTQCO4_SANITIZE=thread

fuzz:
	@scripts/install-packages test fuzz
	$(MAKE) build-fuzz/build.ninja BUILD=build-fuzz \
	  CMAKE_OPTIONS="-DCMAKE_CXX_COMPILER=clang++ -DTQCO4_SANITIZE=fuzzer-no-link,address,undefined"
	cmake --build build-fuzz -j $(JOBS) --target $(FUZZ_TARGETS)
	for target in $(FUZZ_TARGETS); do \
	  scripts/with-postgres build-fuzz/bin/$$target -max_total_time=$(FUZZ_SECONDS) \
	    -verbosity=0 -print_funcs=0 -print_final_stats=1 -artifact_prefix=build-fuzz/ || exit; \
	done

tidy: $(BUILD)/build.ninja
	@scripts/check-floors
	@scripts/install-packages lint
	@printf '%s\n' $(filter src/%.cpp,$(SOURCES)) | xargs -P $(JOBS) -n 1 clang-tidy -p $(BUILD) --quiet

screenshots: all
	$(BUILD)/bin/tqco4-screenshots $(BUILD)/screenshots

readme-images: all
	$(BUILD)/bin/tqco4-screenshots --readme docs/images

format:
	@clang-format -i $(SOURCES)

check-format:
	@scripts/install-packages lint
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build build-*
