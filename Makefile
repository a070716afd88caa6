# make run  — set up, build and start the app (under Xvfb when there is no display)
# make test — set up, build and run every test suite
# make unit — host unit tests (CTest) and page tests (Vitest) only, no browsers
# make check — eslint (with the import boundaries), tsc and clang-format
# make bench — set up, build and run the benchmarks
.PHONY: setup pages app host run test unit check bench clean

BUILD ?= build

# Every node and npm call runs the Node.js that scripts/node.sh chose: the
# system's when it is new enough, else the one it fetched into .deps/node.
export PATH := $(CURDIR)/.deps/node/bin:$(PATH)

# The benchmarks compare against llama.cpp's own tools, which set-up builds
# only for them.
bench: export QUORV_LLAMA_TOOLS = 1

setup:
	@bash scripts/setup.sh

pages: setup
	@bash scripts/build-pages.sh

# The desktop app alone: what `make run` needs.
app: pages
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@echo "build: compiling the desktop host (a minute or two the first time, seconds after)"
	@cmake --build $(BUILD) --target quorvane

# Everything: the app, its automation variant, the test and benchmark drivers.
host: pages
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@echo "build: compiling the host, its automation variant and the test drivers (about two minutes the first time)"
	@cmake --build $(BUILD)

run: app
	@bash scripts/run.sh $(BUILD)/quorvane

test: host
	@bash scripts/test.sh $(BUILD)

unit: host
	@cd $(BUILD) && ctest --output-on-failure -j "$$(nproc)"
	@npx vitest run

check: setup
	@node scripts/check.mjs

bench: host
	@bash bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD) out
