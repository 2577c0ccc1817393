# The only commands a person needs. Each one installs what is missing first.
BUILD_DIR := build
JOBS      ?= $(shell nproc)
CMAKE_ARGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all setup build run test bench format

all: build

setup:
	@tools/setup-debian.sh

build: setup
	cmake -S . -B $(BUILD_DIR) $(CMAKE_ARGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/wendrup-settle examples/worked-example.txt

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD_DIR)/bin/wendrup-bench

format: setup
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
