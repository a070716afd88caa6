# make run  — set up, build and start the app (under Xvfb when there is no display)
# make test — set up, build and run every test suite
# make bench — set up, build and run the benchmarks
.PHONY: setup pages host run test bench clean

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

bench: host
	@bash bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD) out
