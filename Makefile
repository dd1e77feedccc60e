# make run  - install what is missing, build, start the program
# make test - install what is missing, build and test twice: normally and under ASan+UBSan
# make bench, make fuzz - measurements and fuzzing (see README.md)

BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
CTEST      := ctest --output-on-failure -j $(JOBS)

.PHONY: deps build build-asan run test bench clean

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMARVESTO_SANITIZE=ON -DMARVESTO_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)

run: build
	$(BUILD)/marvesto

test: build build-asan
	cd $(BUILD) && $(CTEST)
	cd $(ASAN_BUILD) && $(CTEST)

bench: build
	$(BUILD)/bench/calc_bench
	bench/startup.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
