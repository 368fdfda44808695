# The two set-up commands of the README, `make play` and `make test`, start
# from a fresh Debian machine: they install what is missing, configure,
# build and make the data set.

JOBS    ?= $(shell nproc)
RELEASE := build/release
SANITIZE := build/sanitize
FUZZ    := build/fuzz
DATA    := build/data
DEFAULT_RELEASE := build/default-release
MKDATA  := $(RELEASE)/tools/mkdata/mkdata
GAME_ARGS ?=

# Warnings are errors only where asked for: make test asks for it in its
# trees, a player's `make play` does not, so that a newer compiler's new
# warning cannot stop a player's build. A tree keeps what it was first
# configured with until make test (or WERROR=ON) turns it on.
WERROR ?= OFF
test: WERROR := ON
werror_on = $(if $(filter ON,$(WERROR)),@grep -qx 'FLAGSTONE_WERROR:BOOL=ON' $(1)/CMakeCache.txt || cmake $(1) -DFLAGSTONE_WERROR=ON)

.PHONY: play edit test journeys soak soak-ai mutants bench bench-startup bench-frames fuzz deps play-programs release sanitize default-release data sheets sounds clean

deps:
	@scripts/deps.sh

$(RELEASE)/build.ninja: | deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DFLAGSTONE_WERROR=$(WERROR)

# The sanitizer tree is built with clang, so that a clang build of the whole
# tree cannot break unseen while the release tree is built with g++.
$(SANITIZE)/build.ninja: | deps
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DFLAGSTONE_SANITIZE=ON -DFLAGSTONE_BENCH=OFF -DFLAGSTONE_WERROR=$(WERROR)

# The standard Release configuration a user or a distribution builds with
# (CMake's own Release flags, warnings not errors), once with g++ and once
# with clang: make test builds the play programs in both, so that the build
# needs no flag of ours and no compiler's warning at -O3 stops it.
$(DEFAULT_RELEASE)-%/build.ninja: | deps
	CC=$(if $(filter clang,$*),clang,gcc) CXX=$(if $(filter clang,$*),clang++,g++) \
		cmake -S . -B $(DEFAULT_RELEASE)-$* -G Ninja -DCMAKE_BUILD_TYPE=Release

# Only the game, the data-set tool and their libraries: what `make play`
# needs, without the tests, benchmarks and fuzz replayers.
play-programs: $(RELEASE)/build.ninja
	$(call werror_on,$(RELEASE))
	cmake --build $(RELEASE) --target play_programs -j $(JOBS)

# Everything, in the same tree (after the play programs, so that two builds
# never run in it at once).
release: play-programs
	cmake --build $(RELEASE) -j $(JOBS)

# A sanitizer tree configured with another compiler is configured anew.
sanitize: $(SANITIZE)/build.ninja
	@grep -q '^CMAKE_CXX_COMPILER:.*clang' $(SANITIZE)/CMakeCache.txt || \
		{ rm -rf $(SANITIZE) && $(MAKE) $(SANITIZE)/build.ninja WERROR=$(WERROR); }
	$(call werror_on,$(SANITIZE))
	cmake --build $(SANITIZE) -j $(JOBS)

default-release: $(DEFAULT_RELEASE)-gcc/build.ninja $(DEFAULT_RELEASE)-clang/build.ninja
	@for tree in $(DEFAULT_RELEASE)-gcc $(DEFAULT_RELEASE)-clang; do \
		! grep -q -e '-Werror' $$tree/compile_commands.json || \
			{ echo "$$tree treats warnings as errors"; exit 1; }; \
		cmake --build $$tree --target play_programs -j $(JOBS) || exit 1; \
	done

# The data set is made anew only when the tool changed (or never finished),
# so that what a player saved in build/data/game survives a `make play`.
data: play-programs
	@if [ ! -f $(DATA)/GAME.MAN ] || [ ! -d $(DATA)/game ] || [ $(MKDATA) -nt $(DATA)/GAME.MAN ]; then \
		$(MKDATA) $(DATA); \
	fi

# The game plays the data set's CD tracks from its virtual CD drive. The
# game's and the editor's orderly ends (exit codes 1 and 2) are success here.
ORDERLY_END := $(CURDIR)/scripts/orderly-end.sh
play: data
	cd $(DATA)/game && PLATFORM_CDAUDIO="$(CURDIR)/$(DATA)/cdaudio" $(ORDERLY_END) ../../../$(RELEASE)/game/game $(GAME_ARGS)

# The map editor on the same data set: it reads its own files beside the
# game's and saves its worlds in the tree's "WORLDS" folder.
edit: data
	cmake --build $(RELEASE) --target mapedit -j $(JOBS)
	cd $(DATA)/game && $(ORDERLY_END) ../../../$(RELEASE)/mapedit/mapedit

# Every effect, every song as the game plays it and the CD tracks as WAV files
# in build/release/sounds, with a line each of what was measured.
sounds: release
	$(RELEASE)/tools/mkdata/mkdata_sounds $(RELEASE)/sounds

test: release sanitize data default-release
	@scripts/run-tests.sh $(JOBS) $(RELEASE) $(SANITIZE)

# The journeys alone: install, free game, save and load, a mission, a
# campaign region, split screen and the real window (release tree only).
journeys: $(RELEASE)/build.ninja
	cmake --build $(RELEASE) --target journeys_tests -j $(JOBS)
	cd $(RELEASE) && PLATFORM_FRONTEND=null ctest -L journeys -j $(JOBS) --output-on-failure --no-tests=error

# The busy game's long soak: 200,000 world steps, the economy's invariants
# every 1,000 and no memory growth over the second half (make test runs a
# short one).
SOAK_STEPS ?= 200000
soak: release
	cd $(RELEASE)/tools/economy_script && PLATFORM_FRONTEND=null FLAGSTONE_SOAK_STEPS=$(SOAK_STEPS) \
		./economy_script_tests --gtest_filter='BusyWorldTest.Soak*'

# The computer players' long game: seven of them on the shipped map of seven
# realms and on the busy map, SOAK_AI_STEPS world steps each, a table of
# every player every 25,000 steps; fails unless they keep growing, make coal
# and iron where they own the ore, and leave no task waiting for ever.
SOAK_AI_STEPS ?= 300000
soak-ai: $(RELEASE)/build.ninja
	cmake --build $(RELEASE) --target economy_script_tests -j $(JOBS)
	cd $(RELEASE)/tools/economy_script && PLATFORM_FRONTEND=null FLAGSTONE_SOAK_AI_STEPS=$(SOAK_AI_STEPS) \
		./economy_script_tests --gtest_filter='ComputerSoakTest.*'

# Pictures of the data set's art for a person to look at (fonts, texture
# pages, terrain views, interface art; every sprite list as a numbered grid
# and a scene per climate and nation, walk strips, and the animation
# programs played over their buildings and in duels, in art/) and of the
# installer's dialogs
# (installer-*.png), written as PNG files.
SHEETS := build/sheets
sheets: release data
	$(RELEASE)/tools/sheets/sheets $(SHEETS)
	$(RELEASE)/tools/mkdata/art_sheets $(SHEETS)/art
	$(RELEASE)/tools/mkdata/world_sheets $(SHEETS)/worlds
	$(RELEASE)/tools/view_sheets/view_sheets $(DATA) $(SHEETS)/views
	scripts/installer-shots.sh $(RELEASE) $(DATA) $(SHEETS)
	scripts/editor-shots.sh $(RELEASE) $(DATA) $(SHEETS)

# Mutation testing, not part of make test: each row of an area's table in
# tools/mutants/tables is applied to a scratch copy of the tree in
# build/mutants and the area's tests are run on it (tools/mutants/README.md).
# AREA=world runs one area; without it, every area runs.
AREA ?=
MUTANT_AREAS := $(or $(AREA),$(basename $(notdir $(wildcard tools/mutants/tables/*.txt))))
mutants: | deps
	@command -v python3 >/dev/null || { echo "make mutants needs python3"; exit 2; }
	@status=0; for area in $(MUTANT_AREAS); do \
		python3 tools/mutants/run_mutants.py $$area --jobs $(JOBS) || status=1; \
	done; exit $$status

bench: release
	@for b in $(RELEASE)/bench/*_bench; do [ -x "$$b" ] && "$$b"; done; true

# The game's start-up to the start menu's first frame (null front end, the
# data set in place), BENCH_RUNS runs; and the frames per second of a
# 2,000-step game drawn each frame. BENCH_CORE=N pins them to an idle core.
BENCH_RUNS ?= 21
BENCH_CORE ?=
BENCH_PIN := $(if $(BENCH_CORE),taskset -c $(BENCH_CORE))
bench-startup: data
	cmake --build $(RELEASE) --target game_startup_bench -j $(JOBS)
	$(BENCH_PIN) $(RELEASE)/bench/game_startup_bench $(BENCH_RUNS)

bench-frames: data
	cmake --build $(RELEASE) --target desktop_bench -j $(JOBS)
	$(BENCH_PIN) $(RELEASE)/bench/desktop_bench --benchmark_filter=BM_GameOf2000StepsDrawnEachFrame

$(FUZZ)/build.ninja: | deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLAGSTONE_FUZZ=ON -DFLAGSTONE_BENCH=OFF

# Runs the fuzz targets for FUZZ_SECONDS (default 600) each from their
# seeds, FUZZ_PARALLEL at once (default 1); FUZZ_TARGETS names a few
# (default all). Fails when any target found something.
FUZZ_SECONDS ?= 600
FUZZ_PARALLEL ?= 1
FUZZ_TARGETS ?=
fuzz: $(FUZZ)/build.ninja
	cmake --build $(FUZZ) -j $(JOBS)
	@scripts/run-fuzzers.sh $(FUZZ) $(FUZZ_SECONDS) $(FUZZ_PARALLEL) $(FUZZ_TARGETS)

clean:
	rm -rf build
