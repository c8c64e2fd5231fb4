# The two set-up commands of README.md: `make run` and `make test`.
PACKAGES := cmake g++ make qt6-base-dev qt6-charts-dev libgl-dev fonts-dejavu-core fonts-liberation qt6-translations-l10n poppler-utils
BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test build packages bench clean

run: build
	$(BUILD_DIR)/lib/Zelvora-Haushaltsbuch/zlv8

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

build: packages
	cmake -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR) -j $(JOBS)

packages:
	@if ! dpkg -s $(PACKAGES) >/dev/null 2>&1; then \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $(PACKAGES); \
	fi

bench: build
	bench/run.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
