# The two commands: `make run` builds and starts the game, `make test` builds and runs every test.
BUILD ?= build
WINDOWS_BUILD ?= build-windows
JOBS ?= $(shell nproc)
# Where `make install` puts the game; DESTDIR, when given, is put before it (for staging).
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all run game test build deps deps-run art bench installable install uninstall package \
	clean build-type build-types windows windows-zip

all: build

deps:
	@scripts/install-deps.sh

deps-run:
	@scripts/install-deps.sh --run-only

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The game alone and what it needs: no tests, no benchmarks.
game: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target tossaroo

run: deps-run game
	$(BUILD)/tossaroo

# Tests and CI build with warnings as errors (a packager's build does not).
test: deps
	@scripts/check-includes.sh
	@scripts/check-layers.sh
	@grep -qs '^TOSSAROO_WARNINGS_AS_ERRORS:BOOL=ON' $(BUILD)/CMakeCache.txt || \
	  cmake -S . -B $(BUILD) -DTOSSAROO_WARNINGS_AS_ERRORS=ON
	@$(MAKE) --no-print-directory build
	@$(MAKE) --no-print-directory windows
	@$(MAKE) --no-print-directory build-type TYPE=Release
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j $(JOBS) -L windows
	@BUILD=$(BUILD) scripts/run-fuzz.sh

# The Windows game, cross-built with mingw-w64: $(WINDOWS_BUILD)/tossaroo.exe. The pictures
# and sounds come from the native build's generators; the Windows tests compare the text with
# the native build's glyphs.
$(WINDOWS_BUILD)/CMakeCache.txt: $(BUILD)/CMakeCache.txt
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOSSAROO_HOST_BUILD=$(abspath $(BUILD))

windows: deps $(WINDOWS_BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target tossaroo_resources windows_icon_file linux_glyph_table
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

windows-zip: windows
	@scripts/make-windows-zip.sh $(WINDOWS_BUILD) tossaroo-windows.zip

art: build
	cmake --build $(BUILD) --target art

# Builds every benchmark and runs the one of the real game in each of its states.
bench: build
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	$(BUILD)/bench/bench_game_states

# The program and the files installed beside it (the icon is drawn at build time).
installable: deps-run $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target tossaroo app_icons

install: installable
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

uninstall: $(BUILD)/CMakeCache.txt
	DESTDIR="$(DESTDIR)" cmake -DINSTALL_PREFIX="$(PREFIX)" -P $(BUILD)/uninstall.cmake

# The Debian package, written to $(BUILD)/packages/.
package: installable
	@scripts/install-deps.sh --package
	cd $(BUILD) && cpack -B packages

# One build type in a build folder of its own, with warnings as errors: the optimiser of a
# Release build (what packagers use) raises warnings the others do not, so `make test` builds
# it too. `make build-type TYPE=Debug`; `make build-types` builds every type.
BUILD_TYPES = Debug Release RelWithDebInfo MinSizeRel
TYPE ?= Release
build-type:
	cmake -S . -B $(BUILD)-$(TYPE) -DCMAKE_BUILD_TYPE=$(TYPE) -DTOSSAROO_WARNINGS_AS_ERRORS=ON \
	  > /dev/null
	cmake --build $(BUILD)-$(TYPE) -j $(JOBS)

build-types:
	@for type in $(BUILD_TYPES); do \
	  $(MAKE) --no-print-directory build-type TYPE=$$type || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(addprefix $(BUILD)-,$(BUILD_TYPES)) $(WINDOWS_BUILD) tossaroo-windows.zip
