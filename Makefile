# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrapper over CMake: `make run` starts the program, `make test` builds and tests it.
# Each command first installs the Debian packages it needs (tools/install_prerequisites.sh).
JOBS ?= $(shell nproc)
BUILD := build
RELEASE_BUILD := build-release
ASAN_BUILD := build-sanitize
FUZZ_BUILD := build-fuzz
PACKAGE_BUILD := build-package
PREREQUISITES := tools/install_prerequisites.sh

.PHONY: build run test bench install package clean

# The program alone: what `tools/install_prerequisites.sh build` installs (a C++20 compiler,
# CMake, make, Boost.Math, GNU readline, libcsv); tests are configured by `make test`.
build:
	$(PREREQUISITES) build
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target drenagem

# The program runs in run/, which holds copies of the shipped data files; abc is written there.
run: build
	mkdir -p run
	@for f in data/*; do [ -f "$$f" ] && cp "$$f" run/; done; true
	cd run && ../$(BUILD)/drenagem

# The suite with warnings as errors (build/, with the package test); the same in the Release
# flavour with Debian's hardening flags; a short run of every fuzzer (clang); the suite again
# under the sanitizers.
test:
	$(PREREQUISITES) test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DDRENAGEM_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	tools/configure_hardened.sh $(RELEASE_BUILD) -DBUILD_TESTING=ON -DDRENAGEM_WERROR=ON
	cmake --build $(RELEASE_BUILD) -j $(JOBS)
	cd $(RELEASE_BUILD) && ctest --output-on-failure -j $(JOBS) -E '^debian_package$$'
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DDRENAGEM_FUZZ=ON -DDRENAGEM_WERROR=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	tests/fuzz_smoke.sh $(FUZZ_BUILD)
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DDRENAGEM_SANITIZE=ON -DBUILD_TESTING=ON \
	  -DDRENAGEM_WERROR=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# Benchmarks: the inner loops, then whole scripted sessions against cat.
bench:
	$(PREREQUISITES) bench
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRENAGEM_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS) --target drenagem drenagem_bench
	$(BUILD)/bench/drenagem_bench
	bench/session_bench.sh $(BUILD)/drenagem
	bench/network_bench.sh $(BUILD)/drenagem

# Installs into PREFIX (default /usr/local): make install PREFIX=$$HOME/.local
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, built as a packager would (Release, hardening flags), in build-package/.
package:
	$(PREREQUISITES) package
	tools/configure_hardened.sh $(PACKAGE_BUILD)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target drenagem
	cd $(PACKAGE_BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(RELEASE_BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD)
