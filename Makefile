# make run  - install what is missing, build, start the program
# make test - install what is missing, build and test twice: normally and under ASan+UBSan
# make bench, make fuzz - measurements and fuzzing (see docs/HACKING.md)
# make install [PREFIX=/usr/local] [DESTDIR=...], make package - see README.md
# make windows - dist/marvesto-<version>-windows-x64.zip and .msi, the source zip and SHA256SUMS,
#   cross-built with mingw-w64 (the first
#   run on a machine also builds Qt for Windows, about 35 minutes, unless MARVESTO_QT_ARCHIVE_DIR
#   holds a prebuilt one: see docs/HACKING.md); make windows-test [WIN_PICTURES=folder] - its tests
#   under Wine, saving the pictures it takes into the folder when one is named
# make web - the static site in dist/web/ and dist/marvesto-<version>-web.zip, built with Debian's
#   emscripten; make web-test - the core's tests under node, the modules against marvesto-cli, and
#   the page in Debian's chromium (scripts/install-web-deps installs what these two need)

BUILD      ?= build
ASAN_BUILD ?= build-asan
WIN_BUILD  ?= build-windows
WEB_BUILD  ?= build-web
DIST       ?= dist
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
RANDOM_ACTIONS ?= 50000
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc)
CTEST      := ctest --output-on-failure -j $(JOBS)

.PHONY: deps build build-asan run test install package bench fuzz screenshot translations clean windows windows-test \
  web-deps web web-test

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

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The .deb installs into /usr; it lands here, for: sudo apt install ./marvesto_*.deb
package: build
	rm -f marvesto_*.deb
	cd $(BUILD) && cpack -G DEB -D CPACK_OUTPUT_FILE_PREFIX=$(CURDIR)

bench: build
	$(BUILD)/bench/calc_bench
	bench/startup.sh $(BUILD)
	scripts/build-windows $(BUILD) $(WIN_BUILD) startup_text startup_form
	bench/startup-windows.sh $(WIN_BUILD)

windows: deps
	scripts/build-windows $(BUILD) $(WIN_BUILD) marvesto marvesto-cli
	scripts/package-windows $(WIN_BUILD) $(DIST)

windows-test: deps
	scripts/build-windows $(BUILD) $(WIN_BUILD)
	scripts/windows-test $(WIN_BUILD) $(WIN_PICTURES)

web-deps:
	scripts/install-web-deps

web: web-deps
	JOBS=$(JOBS) scripts/build-web $(WEB_BUILD)
	scripts/package-web $(WEB_BUILD) $(DIST)

# The comparison with the command line needs the native marvesto-cli.
web-test: web deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target marvesto-cli
	JOBS=$(JOBS) scripts/web-test $(BUILD) $(WEB_BUILD) $(DIST)/web

# Every libFuzzer target for FUZZ_SECONDS each, then a long random use of the window under
# ASan+UBSan (RANDOM_ACTIONS actions, a fresh seed unless MARVESTO_SEED is set; the seed is printed
# first, so that a run that hangs or crashes can be replayed).
fuzz: build-asan
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARVESTO_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)
	MARVESTO_SEED=$${MARVESTO_SEED:-$$(date +%s)} MARVESTO_ACTIONS=$(RANDOM_ACTIONS) QT_QPA_PLATFORM=offscreen \
	  $(ASAN_BUILD)/tests/tst_random_use

# The windows' texts in i18n/marvesto_en.ts brought up to date with the code: new ones come in
# unfinished, for a translator (linguist, or any text editor); ones gone from the code go.
translations: deps
	scripts/update-translations

# Pictures of the window under Xvfb; docs/screenshot.png is the README's.
screenshot: build
	cmake --build $(BUILD) --target marvesto_screenshot
	xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD)/marvesto_screenshot docs
	xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD)/marvesto_screenshot docs 200

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WIN_BUILD) $(WEB_BUILD) $(DIST)
	rm -f marvesto_*.deb
