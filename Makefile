# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrapper over CMake: `make run` starts the program, `make test` builds and tests it.
# Each command first installs the Debian packages it needs (tools/install_prerequisites.sh).
JOBS ?= $(shell nproc)
BUILD := build
RELEASE_BUILD := build-release
ASAN_BUILD := build-sanitize
FUZZ_BUILD := build-fuzz
CLANG_BUILD := build-clang
PACKAGE_BUILD := build-package
DEB_BUILD := build-deb
PREREQUISITES := tools/install_prerequisites.sh
# Where `make install` puts the program (make install PREFIX=$$HOME/.local); the program names
# the data folder under it, so the build is configured with it.
PREFIX ?= /usr/local

.PHONY: build run test bench install uninstall package deb dist clean

# The program alone: what `tools/install_prerequisites.sh build` installs (a C++20 compiler,
# CMake, make, Boost.Math, GNU readline, toml++, Nettle, libcsv, UTF-8 for C++); tests are
# configured by `make test`.
build:
	$(PREREQUISITES) build
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build $(BUILD) -j $(JOBS) --target drenagem

# The program runs in run/, which holds copies of the shipped data files; abc is written there.
# A data file already in run/ is the user's and is left as it is.
run: build
	mkdir -p run
	@for f in data/*.TXT; do [ -e "run/$${f#data/}" ] || cp "$$f" run/; done
	cd run && ../$(BUILD)/drenagem

# The suite: six stages that share nothing but the sources, run side by side, their builds
# sharing the $(JOBS) jobs of make's jobserver; each stage's output is shown whole when it ends.
#   test-build     warnings as errors (build/, with the package test)
#   test-release   the same in the Release flavour with Debian's hardening flags
#   test-clang     the suite built with clang, warnings as errors (build-clang/)
#   test-fuzz      a short run of every fuzzer (clang)
#   test-sanitize  the suite again under the sanitizers
#   test-format    every C++ source as .clang-format has it
# A stage alone: make test-sanitize (after make test has installed the prerequisites once;
# test-clang installs them itself).
TEST_STAGES := test-format test-build test-release test-clang test-fuzz test-sanitize
.PHONY: $(TEST_STAGES)

test:
	$(PREREQUISITES) test
	+$(MAKE) --no-print-directory -j $(JOBS) --output-sync=target $(TEST_STAGES)

test-format:
	tools/check_format.sh

test-build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DDRENAGEM_WERROR=ON
	+cmake --build $(BUILD)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-release:
	tools/configure_hardened.sh $(RELEASE_BUILD) -DBUILD_TESTING=ON -DDRENAGEM_WERROR=ON
	+cmake --build $(RELEASE_BUILD)
	cd $(RELEASE_BUILD) && ctest --output-on-failure -j $(JOBS) -E '^debian_package/'

test-clang:
	$(PREREQUISITES) test
	cmake -S . -B $(CLANG_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DBUILD_TESTING=ON -DDRENAGEM_WERROR=ON
	+cmake --build $(CLANG_BUILD)
	cd $(CLANG_BUILD) && ctest --output-on-failure -j $(JOBS) -E '^debian_package/'

test-fuzz:
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DDRENAGEM_FUZZ=ON -DDRENAGEM_WERROR=ON
	+cmake --build $(FUZZ_BUILD) --target drenagem_fuzzers
	tests/fuzz_smoke.sh $(FUZZ_BUILD)

test-sanitize:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DDRENAGEM_SANITIZE=ON -DBUILD_TESTING=ON \
	  -DDRENAGEM_WERROR=ON
	+cmake --build $(ASAN_BUILD)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# Benchmarks: the inner loops, then whole scripted sessions against cat.
bench:
	$(PREREQUISITES) bench
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRENAGEM_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS) --target drenagem drenagem_bench
	$(BUILD)/bench/drenagem_bench
	bench/session_bench.sh $(BUILD)/drenagem
	bench/network_bench.sh $(BUILD)/drenagem
	bench/record_bench.sh $(BUILD)/drenagem

# Installs into PREFIX; uninstall removes what the latest install from build/ put there.
install: build
	cmake --install $(BUILD)

uninstall:
	cmake -DMANIFEST=$(BUILD)/install_manifest.txt -P packaging/uninstall.cmake

# The Debian package, built as a packager would (Release, hardening flags), in build-package/.
package:
	$(PREREQUISITES) package
	tools/configure_hardened.sh $(PACKAGE_BUILD)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target drenagem
	cd $(PACKAGE_BUILD) && cpack -G DEB

# The same package built the Debian way, by dh from debian/ (its tests included, no network),
# from the source package of HEAD unpacked in build-deb/.
deb:
	$(PREREQUISITES) deb
	packaging/debian_build.sh HEAD $(DEB_BUILD)

# The source package of a commit (REF, default HEAD; a release: make dist REF=v1.1.0), made by
# git archive, in build-package/.
REF ?= HEAD
dist:
	$(PREREQUISITES) package
	mkdir -p $(PACKAGE_BUILD)
	packaging/source_tarball.sh $(REF) $(PACKAGE_BUILD)

clean:
	rm -rf $(BUILD) $(RELEASE_BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(CLANG_BUILD) $(PACKAGE_BUILD) \
	  $(DEB_BUILD)
