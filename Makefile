# The two commands: `make run` builds and starts the game, `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all run test build deps deps-run art bench clean

all: build

deps:
	@scripts/install-deps.sh

deps-run:
	@scripts/install-deps.sh --run-only

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: deps-run build
	$(BUILD)/tossaroo

test: deps
	@scripts/check-includes.sh
	@scripts/check-layers.sh
	@$(MAKE) --no-print-directory build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@BUILD=$(BUILD) scripts/run-fuzz.sh

art: build
	cmake --build $(BUILD) --target art

bench: build
	cmake --build $(BUILD) --target benchmarks

clean:
	rm -rf $(BUILD)
