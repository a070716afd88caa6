# make run  — set up, build and start the app (under Xvfb when there is no display)
# make test — set up, build and run every test suite
# make unit — host unit tests (CTest) and page tests (Vitest) only, no browsers
# make check — eslint (with the import boundaries), tsc and clang-format
# make bench — set up, build and run the benchmarks
.PHONY: setup pages host run test unit check bench clean

BUILD ?= build

setup:
	@bash scripts/setup.sh

pages: setup
	@bash scripts/build-pages.sh

host: pages
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD)

run: host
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
