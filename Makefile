# Thin wrapper over CMake: `make run` starts the program, `make test` builds and tests it.
JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-sanitize
FUZZ_BUILD := build-fuzz

.PHONY: build run test bench install package clean

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# The program runs in run/, which holds copies of the shipped data files; abc is written there.
run: build
	mkdir -p run
	@for f in data/*; do [ -f "$$f" ] && cp "$$f" run/; done; true
	cd run && ../$(BUILD)/drenagem

# The suite, a short run of every fuzzer (clang), then the suite again under the sanitizers.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DDRENAGEM_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	tests/fuzz_smoke.sh $(FUZZ_BUILD)
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DDRENAGEM_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# Benchmarks: the inner loops, then whole scripted sessions against cat.
bench: build
	$(BUILD)/bench/drenagem_bench
	bench/session_bench.sh $(BUILD)/drenagem

# Installs into PREFIX (default /usr/local): make install PREFIX=$$HOME/.local
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, written to build/.
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
