# Vartelo: `make run` starts the program, `make test` runs every test.
# Both install what is missing first (Debian packages, see scripts/preparar).

BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all preparar build run test bench clean

all: build

preparar:
	@scripts/preparar

$(BUILD)/CMakeCache.txt: | preparar
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: preparar $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "Vartelo necesita una pantalla gráfica y no hay ninguna (DISPLAY está vacío)."; \
	  echo "Sin pantalla, ejecútelo bajo un servidor X virtual:"; \
	  echo "  apt-get install -y xvfb && xvfb-run -a -s '-screen 0 1280x800x24' $(BUILD)/app/Vartelo"; \
	  exit 0; \
	fi
	$(BUILD)/app/Vartelo

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/vartelo_bench

clean:
	rm -rf $(BUILD)
