# Vartelo: `make run` starts the program, `make test` runs every test,
# `make portable` makes a folder to carry it in (see scripts/portatil).
# They install what is missing first (Debian packages, see scripts/preparar).

BUILD ?= build
# The engine and the experiment with their tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzzers of the engine, of the experiment
# files and of the model's arithmetic (clang): both part of `make test`.
SAN_BUILD ?= build-san
FUZZ_BUILD ?= build-fuzz
FUZZ_SEGUNDOS ?= 60
PREFIX ?= /usr/local
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all preparar preparar-pruebas programa build run install deb portable test bench fuzz clean

all: build

preparar:
	@scripts/preparar

preparar-pruebas:
	@scripts/preparar pruebas

$(BUILD)/CMakeCache.txt: | preparar
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

# Only what the program needs.
programa: preparar $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target Vartelo

# Everything, tests included: they are configured once their tools are there.
build: preparar-pruebas $(BUILD)/CMakeCache.txt
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS)

run: programa
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "Vartelo necesita una pantalla gráfica y aquí no hay ninguna (DISPLAY y WAYLAND_DISPLAY están vacías)."; \
	  echo "El programa ya está compilado en $(BUILD)/app/vartelo. Para usarlo:"; \
	  echo "  - desde un terminal abierto en el escritorio de esta máquina:  make run"; \
	  echo "  - desde otro equipo con escritorio, conectándose con  ssh -X usuario@esta-máquina"; \
	  echo "    y ejecutando allí  make run  (o $(BUILD)/app/vartelo)."; \
	  exit 1; \
	fi
	$(BUILD)/app/vartelo

install: programa
	cmake --install $(BUILD) --prefix $(PREFIX)

deb: programa
	cd $(BUILD) && cpack -G DEB

# The program with its Qt and QCustomPlot libraries, plugins and translations,
# for any Debian 12 with or without them: $(BUILD)/vartelo-portable/, started
# by its script vartelo, packed as $(BUILD)/vartelo-portable.tar.gz.
portable: programa
	cmake --build $(BUILD) --target portable

$(SAN_BUILD)/CMakeCache.txt: | preparar-pruebas
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVARTELO_SOLO_MOTOR=ON -DVARTELO_SANEAR=ON

$(FUZZ_BUILD)/CMakeCache.txt: | preparar-pruebas
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARTELO_SOLO_MOTOR=ON \
	  -DVARTELO_FUZZ=ON

test: build $(SAN_BUILD)/CMakeCache.txt $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The fuzzer alone, for as long as FUZZ_SEGUNDOS says: make fuzz FUZZ_SEGUNDOS=600.
# It grows the same corpus as make test's runs, and changes nothing they do.
fuzz: $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	cd $(FUZZ_BUILD)/tests/fuzz && mkdir -p corpus-motor_fuzz && ASAN_OPTIONS=detect_leaks=1 ./motor_fuzz \
	  -max_total_time=$(FUZZ_SEGUNDOS) -timeout=20 -rss_limit_mb=6000 -print_final_stats=1 \
	  corpus-motor_fuzz $(CURDIR)/tests/fuzz/semillas

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target vartelo_bench grafico_bench
	$(BUILD)/bench/vartelo_bench
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/grafico_bench

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
