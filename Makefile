# The only commands a person needs. Each one installs what is missing first.
BUILD_DIR := build
JOBS      ?= $(shell nproc)
CMAKE_ARGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

FUZZ_DIR  := build-fuzz
FUZZ_TIME ?= 60
FUZZ_TARGETS := gif notice url amount settle-input csv

.PHONY: all setup build run test bench bench-compare format fuzz package

all: build

setup:
	@tools/setup-debian.sh

build: setup
	cmake -S . -B $(BUILD_DIR) $(CMAKE_ARGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Builds only the window program, not the test suites, then starts it.
run: setup
	cmake -S . -B $(BUILD_DIR) $(CMAKE_ARGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target wendrup
	$(BUILD_DIR)/bin/wendrup

# Every test; then the suite again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the threaded suites with ThreadSanitizer.
# Any sanitizer report fails the run.
ASAN_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
TSAN_FLAGS := -fsanitize=thread
test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	cmake -S . -B build-asan $(CMAKE_ARGS) "-DCMAKE_CXX_FLAGS=$(ASAN_FLAGS)" \
	  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS) -E '^(Browser|Window)\.'
	cmake -S . -B build-tsan $(CMAKE_ARGS) "-DCMAKE_CXX_FLAGS=$(TSAN_FLAGS)" \
	  "-DCMAKE_EXE_LINKER_FLAGS=$(TSAN_FLAGS)"
	cmake --build build-tsan -j $(JOBS) --target picture_tests net_tests net_service_tests
	ctest --test-dir build-tsan --output-on-failure -j $(JOBS) -L threads

# A .deb in build/ (install it with: sudo apt install ./build/wendrup_*.deb).
package: build
	cd $(BUILD_DIR) && cpack -G DEB

bench: build
	$(BUILD_DIR)/bin/wendrup-bench

# The benchmarks of commit REF and of the working tree, both built Release,
# run in turn ROUNDS times: each one's median for both and their ratio.
# FILTER chooses benchmarks by regex. Use it for any change on a hot path.
ROUNDS ?= 5
bench-compare: setup
	@test -n "$(REF)" || { echo "usage: make bench-compare REF=<commit> [FILTER=<regex>] [ROUNDS=5]" >&2; exit 2; }
	tools/bench-compare.sh '$(REF)' '$(FILTER)' '$(ROUNDS)'

format: setup
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Each fuzz target for FUZZ_TIME seconds, starting from its seed corpus.
fuzz: setup
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DWENDRUP_FUZZ=ON "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined,fuzzer-no-link"
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(addprefix fuzz-,$(FUZZ_TARGETS))
	for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$t && \
	  $(FUZZ_DIR)/bin/fuzz-$$t -max_total_time=$(FUZZ_TIME) $(FUZZ_DIR)/corpus/$$t tests/fuzz/corpus/$$t \
	    || exit 1; \
	done
