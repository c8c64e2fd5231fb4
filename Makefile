# The two set-up commands of README.md: `make run` and `make test`.
# The programs' own packages; the tests also need Qt's private GUI headers (the screen reader
# fixture) and poppler-utils (the PDF printout's check).
PACKAGES := cmake g++ make qt6-base-dev qt6-charts-dev libgl-dev fonts-dejavu-core fonts-liberation qt6-translations-l10n
TEST_PACKAGES := $(PACKAGES) qt6-base-private-dev poppler-utils
BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

FUZZ_DIR := build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_PACKAGES := clang libclang-rt-14-dev
SANITIZE_DIR := build-sanitize
# Jobs of the instrumented builds (fuzz, sanitize): they take much memory.
SANITIZE_JOBS ?= 2

.PHONY: run test build packages test-packages bench clean fuzz sanitize

# Builds the two programs only, then starts the household book.
run: packages
	cmake -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target programme
	$(BUILD_DIR)/lib/Zelvora-Haushaltsbuch/zlv8

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j $(JOBS)

# Everything: the programs, the tests, the benchmarks.
build: test-packages
	cmake -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR) -j $(JOBS)

packages:
	@if ! dpkg -s $(PACKAGES) >/dev/null 2>&1; then \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $(PACKAGES); \
	fi

test-packages:
	@if ! dpkg -s $(TEST_PACKAGES) >/dev/null 2>&1; then \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $(TEST_PACKAGES); \
	fi

# For `make bench` only: the ledger tools the balance benchmark compares with, and the
# X display, window manager and session bus the start is measured on.
BENCH_PACKAGES := ledger hledger xvfb openbox dbus

bench: build
	@if ! dpkg -s $(BENCH_PACKAGES) >/dev/null 2>&1; then \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $(BENCH_PACKAGES); \
	fi
	bench/run.sh $(BUILD_DIR)

# Every fuzz target for FUZZ_SECONDS each (clang with libFuzzer); findings in $(FUZZ_DIR)/fuzz-findings/.
# Then the safety net's random walks for FUZZ_SECONDS, built as the tests are; they print the shortest
# sequence of steps for each rule they find broken.
WALK := $(BUILD_DIR)/tests/startup_test_safety_net_walk
fuzz: test-packages
	@if ! dpkg -s $(FUZZ_PACKAGES) >/dev/null 2>&1; then \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $(FUZZ_PACKAGES); \
	fi
	cmake -S . -B $(FUZZ_DIR) -DZLV_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_DIR) -j $(SANITIZE_JOBS) --target fuzz_all
	cmake -S . -B $(BUILD_DIR)
	@found=0; \
	FUZZ_SECONDS=$(FUZZ_SECONDS) fuzz/run.sh $(FUZZ_DIR) || found=1; \
	cmake --build $(BUILD_DIR) -j $(JOBS) --target zlv_templates startup_test_safety_net_walk || exit 1; \
	echo "== safety net walks: $(FUZZ_SECONDS)s"; \
	QT_QPA_PLATFORM=offscreen $(WALK) --seeds-for $(FUZZ_SECONDS) || found=1; \
	exit $$found

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: test-packages
	cmake -S . -B $(SANITIZE_DIR) -DZLV_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(SANITIZE_JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(SANITIZE_JOBS)

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR) $(SANITIZE_DIR)
