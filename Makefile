# Vartelo: `make run` starts the program, `make test` runs every test.
# Both install what is missing first (Debian packages, see scripts/preparar).

BUILD ?= build
# The engine and its tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the engine's fuzzer (clang): both part of `make test`.
SAN_BUILD ?= build-san
FUZZ_BUILD ?= build-fuzz
FUZZ_SEGUNDOS ?= 60
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all preparar build run test bench fuzz clean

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
	else \
	  $(BUILD)/app/Vartelo; \
	fi

$(SAN_BUILD)/CMakeCache.txt: | preparar
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVARTELO_SOLO_MOTOR=ON -DVARTELO_SANEAR=ON

$(FUZZ_BUILD)/CMakeCache.txt: | preparar
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARTELO_SOLO_MOTOR=ON \
	  -DVARTELO_FUZZ=ON

test: build $(SAN_BUILD)/CMakeCache.txt $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(FUZZ_BUILD) && ctest --output-on-failure
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The fuzzer alone, for as long as FUZZ_SEGUNDOS says: make fuzz FUZZ_SEGUNDOS=600.
# It grows the same corpus as make test's runs, and changes nothing they do.
fuzz: $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	cd $(FUZZ_BUILD)/tests/fuzz && mkdir -p corpus && ASAN_OPTIONS=detect_leaks=1 ./motor_fuzz \
	  -max_total_time=$(FUZZ_SEGUNDOS) -timeout=20 -rss_limit_mb=6000 -print_final_stats=1 \
	  corpus $(CURDIR)/tests/fuzz/semillas

bench: build
	$(BUILD)/bench/vartelo_bench
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/grafico_bench

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
