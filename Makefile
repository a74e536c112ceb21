# The two set-up commands of the README: `make run` and `make test`.
# `make run` installs the missing Debian packages that building and running the program need,
# then builds the program and its data (datasheets included) and starts it. `make test` also
# installs the test and benchmark tools, then builds everything (tests, benchmarks, tools) and
# runs the tests. scripts/install-deps.sh holds both package lists (`--list` prints them).
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: run test deps deps-program configure program build clean

run: program
	./$(BUILD)/bin/calverdon

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

deps-program:
	@bash scripts/install-deps.sh program

deps:
	@bash scripts/install-deps.sh test

# A build folder made for the program alone leaves the tests out, whose packages `make run`
# does not install; a folder that has them keeps them.
program: deps-program
	cmake -S . -B $(BUILD) $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DCALVERDON_TESTS=OFF) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target calverdon

configure: deps
	cmake -S . -B $(BUILD) -DCALVERDON_TESTS=ON $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

clean:
	rm -rf $(BUILD)
