# make run | make test | make bench | make install | make package: thin wrappers over
# CMake that first install whatever Debian packages are missing (through sudo when not root).

BUILD      ?= build
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
# One test more than there are cores: the window and browser tests spend much of their
# time waiting on the game's own pace, and a core would otherwise stand idle meanwhile
# (on two cores the suites take a quarter less time).
TEST_JOBS  ?= $(shell echo $$(( $(JOBS) + 1 )))
BUILD_PKGS := build-essential cmake ninja-build pkg-config libsdl2-dev libpng-dev libcli11-dev \
              nlohmann-json3-dev libsndfile1-dev libgtest-dev libgmock-dev libbenchmark-dev
# The browser build: emcc and its optimiser, and Node (which emscripten brings) to run it.
WEB_PKGS   := emscripten binaryen
WEB_BUILD  ?= build-web
WEB_PORT   ?= 8000
EMSCRIPTEN_SYSROOT ?= /usr/share/emscripten/cache/sysroot
TEST_PKGS  := xvfb xdotool xclip x11-apps x11-utils imagemagick openbox desktop-file-utils appstream man-db python3 file \
              $(WEB_PKGS) chromium firefox-esr
PACKAGE_PKGS := debhelper dpkg-dev fakeroot lintian desktop-file-utils appstream
LINT_PKGS  := clang-tidy cppcheck clang-format
FUZZ_PKGS  := clang libclang-rt-14-dev
FUZZ_SECONDS ?= 60
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
PREFIX     ?= /usr/local
PACKAGE_DIR ?= build-package

# $(call apt_install,PACKAGES): installs those of PACKAGES that are missing, in one apt run.
define apt_install
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get -o DPkg::Lock::Timeout=600 update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get -o DPkg::Lock::Timeout=600 install -y -qq $$missing; \
	fi
endef

.PHONY: all run test test-plain test-sanitize bench lint fuzz deps test-deps package-deps web-deps web web-run build build-game install package package-check clean

all: build

deps:
	$(call apt_install,$(BUILD_PKGS))

test-deps: deps
	$(call apt_install,$(TEST_PKGS) $(if $(shell command -v npm),,npm))

package-deps: deps
	$(call apt_install,$(PACKAGE_PKGS))

# The page: build-web/site/ holds index.html, wendle.js, wendle.wasm and wendle.data
# (the packaged data folder); build-web-node/ the headless program for Node.
web-deps: deps
	$(call apt_install,$(WEB_PKGS))

web: web-deps
	bash web/build.sh $(WEB_BUILD) $(JOBS)

web-run: web
	node web/serve.js $(WEB_BUILD)/site $(WEB_PORT)

# Ninja: a target's files compile while the libraries it links are still being built.
$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The program alone (and its manual page), without the tests and benchmarks.
build-game: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target wendle -j $(JOBS)

run: build-game
	./$(BUILD)/wendle $(ARGS)

# bin/wendle (stripped), share/wendle/, the desktop entry, icons, metainfo, manual page and
# licence under PREFIX. The program finds its data relative to itself, so the prefix may
# move; PREFIX is configured into the build so that the installed program falls back on,
# and its manual page names, PREFIX's data folder rather than anything in the build tree.
install: deps $(BUILD)/CMakeCache.txt
	cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX="$(abspath $(PREFIX))" >/dev/null
	cmake --build $(BUILD) --target wendle_installed -j $(JOBS)
	cmake --install $(BUILD) --strip

# A .deb built by debhelper from a clean copy of the committed tree, then checked by lintian.
package: package-deps
	bash packaging/build_deb.sh $(PACKAGE_DIR)

# Installs that .deb into this machine, plays a level with it headless, then purges it.
package-check: package
	bash packaging/check_deb.sh $(PACKAGE_DIR)

# The suite runs twice: a normal build, then one under AddressSanitizer and
# UndefinedBehaviorSanitizer in its own folder, which fails on any report.
test: test-plain test-sanitize

test-plain: test-deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(TEST_JOBS)

# The sanitizers' build is for finding faults, not for stepping through: -O1, line tables
# only (enough for the reports' stack traces) and every target in unity batches compile in
# a fraction of the time.
$(BUILD)-sanitize/CMakeCache.txt:
	cmake -S . -B $(BUILD)-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDLE_SANITIZE=ON -DWENDLE_BENCH=OFF \
	  -DCMAKE_UNITY_BUILD=ON \
	  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"

test-sanitize: test-deps $(BUILD)-sanitize/CMakeCache.txt
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(TEST_JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_min_time=0.2; done
	@for name in screen_costs input_latency replay_speed; do \
	    bash bench/in_both_hosts.sh $$name $(BUILD)/wendle . $(WEB_BUILD)/site $(BUILD)/web-driver; done
	@bash bench/lighthouse_page.sh $(WEB_BUILD)/site .

# Static checks: every C++ file formatted as .clang-format says, clang-tidy with the
# committed .clang-tidy, and cppcheck, over src/.
lint: deps $(BUILD)/CMakeCache.txt
	$(call apt_install,$(LINT_PKGS))
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
	cmake --build $(BUILD) -j $(JOBS)
	@# clang-tidy reads the files in the unity batches of a build configured for it alone:
	@# each batch parses the shared headers once. (Including .cpp files is what a batch is.)
	cmake -S . -B $(BUILD)-lint -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
	  -DWENDLE_BENCH=OFF >/dev/null
	bash tools/tidy_units.sh $(BUILD)-lint | xargs -P $(JOBS) -n 1 clang-tidy -p $(BUILD)-lint --quiet \
	  --checks=-bugprone-suspicious-include
	@# The browser build's own files, with emcc's compile commands (make test builds them
	@# in $(BUILD)/web and $(BUILD)/web-node) and the target and headers emcc adds itself.
	@# The filters name each folder's own headers, whether through src/ or through a library's
	@# include view in the build tree (build/web/src/host/web/layer_view/host/web/...).
	@for part in "web:src/host/web src/programs/page src/programs/page_editor:(^|/)(host/web|programs/page|programs/page_editor)/[^/]*$$" \
	             "web-node:src/programs/node:src/programs/node.*"; do \
	  suffix=$${part%%:*}; rest=$${part#*:}; files=$${rest%%:*}; filter=$${rest#*:}; \
	  db=$$(for d in $(BUILD)/$$suffix $(WEB_BUILD)$${suffix#web}; do [ -f $$d/compile_commands.json ] && echo $$d && break; done); \
	  if [ -z "$$db" ]; then echo "lint: no browser build yet (make web): $$files not checked by clang-tidy"; continue; fi; \
	  find $$files -name '*.cpp' | xargs -P $(JOBS) -n 4 clang-tidy -p $$db --quiet --header-filter="$$filter" \
	    --extra-arg=--target=wasm32-unknown-emscripten --extra-arg=--sysroot=$(EMSCRIPTEN_SYSROOT) \
	    --extra-arg=-D__EMSCRIPTEN__ --extra-arg=-isystem$(EMSCRIPTEN_SYSROOT)/include/compat || exit 1; \
	done
	cppcheck --quiet --error-exitcode=1 --enable=warning,performance,portability --std=c++20 \
	  --inline-suppr --suppress=missingIncludeSystem -I src src

# libFuzzer over every reader of outside input, FUZZ_SECONDS each, JOBS at a time (and
# built with JOBS compile jobs); fails on any report.
fuzz: deps
	$(call apt_install,$(FUZZ_PKGS))
	JOBS=$(JOBS) bash tools/run_fuzzers.sh $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-lint build-fuzz $(PACKAGE_DIR) $(WEB_BUILD) $(WEB_BUILD)-node
