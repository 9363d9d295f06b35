# The two set-up commands: `make run` (build and open the app) and `make test` (build and pass the
# tests). Both install what is missing first.

BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# The Debian packages the build, the tests and the demo need.
PACKAGES := cmake ninja-build g++ pkg-config \
	qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-image-formats-plugins libqt6svg6 \
	qt6-xdgdesktopportal-platformtheme qt6-l10n-tools fonts-droid-fallback \
	libgl-dev libfontconfig-dev libfreetype-dev libgtest-dev libbenchmark-dev libjpeg62-turbo-dev libpng-dev libwebp-dev libxcb1-dev libglib2.0-dev \
	libwayland-dev libwayland-bin wayland-protocols qt6-base-private-dev \
	xvfb xauth xdotool xclip pulseaudio pulseaudio-utils weston qt6-wayland \
	dbus at-spi2-core python3-pyatspi python3-dbus python3-gi \
	orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng \
	clang libclang-rt-dev python3 ccache
# The cameras: GStreamer's API and its app and video libraries for the pipelines, libyuv for the
# frames; for the real-camera tests, our own camera provider and a private PipeWire session.
PACKAGES += libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev libyuv-dev gstreamer1.0-plugins-base \
	gstreamer1.0-plugins-good gstreamer1.0-tools pipewire pipewire-bin wireplumber gstreamer1.0-pipewire dbus-daemon \
	libpipewire-0.3-dev
# The phone shell's tests: its compositor in a window of the tests' own X server, and the tools
# that turn its screen and read it.
PACKAGES += phoc wlr-randr grim
# The benchmark's emulated processor, several times slower than this one, on which a large photo
# must be placed as it is here: only `make bench` installs it, since no test needs it.
BENCH_PACKAGES := qemu-user
# Broken and odd pictures written by others, for the corpus tests. Their names vary between
# releases, so one that a release lacks is left out and the tests that need it report skipped;
# under CI (CI=true) one that the release has must install, so a skip there means the release
# lacks it.
CORPUS_PACKAGES := gdk-pixbuf-tests golang-1.19-src golang-github-rwcarlsen-goexif-dev \
	golang-github-disintegration-imaging-dev

# What building and checking the packages needs on this machine. The arm64 libraries go only into
# the build root in the user's cache folder (packaging/chroot.sh), never onto this machine.
DEB_PACKAGES := debootstrap debhelper dpkg-dev fakeroot help2man librsvg2-bin \
	desktop-file-utils appstream lintian

.PHONY: all deps deb-deps build run demo artwork translations test test-phone test-screen-reader test-long sanitize-build test-sanitize fuzz bench deb test-arm64 deb-check clean-chroot clean

all: build

# A package counts as there only when installed: one removed with its settings kept (another
# package's conflict does that) still answers dpkg -s.
installed = [ "$$(dpkg-query -W -f='$${Status}' $(1) 2>/dev/null)" = "install ok installed" ]

deps:
	@missing=$$(for p in $(PACKAGES); do $(call installed,$$p) || echo $$p; done); \
	optional=$$(for p in $(CORPUS_PACKAGES); do $(call installed,$$p) || echo $$p; done); \
	if [ -n "$$missing$$optional" ]; then $(SUDO) apt-get -o DPkg::Lock::Timeout=600 update -qq; fi; \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get -o DPkg::Lock::Timeout=600 install -y -qq $$missing || exit 1; \
	fi; \
	for p in $$optional; do \
		if [ "$$CI" = true ] && apt-cache show $$p >/dev/null 2>&1; then \
			DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get -o DPkg::Lock::Timeout=600 install -y -qq $$p || exit 1; \
		else \
			DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get -o DPkg::Lock::Timeout=600 install -y -qq $$p >/dev/null 2>&1 \
				|| echo "Note: $$p is not available here; the tests that need it will report skipped."; \
		fi; \
	done

# Every build goes through ccache where it is installed (deps installs it), so a build that repeats
# another's compiles, or a later run's, takes them from the cache. Evaluated as each recipe runs,
# after deps.
LAUNCHER = $$(command -v ccache >/dev/null && echo -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "No display here: running the demo instead (pictures in out/demo)."; \
		$(MAKE) --no-print-directory demo; \
	else \
		$(BUILD)/src/program/scanbooth; \
	fi

# Writes every SVG and sound of the artwork from its sources in artwork/tools; `git status` then
# shows only what the sources changed.
artwork: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target synth
	$(BUILD)/artwork/tools/synth artwork/sounds
	python3 artwork/tools/make_artwork.py artwork/svg

# Brings every language's catalogue (translations/*.ts) in step with the words in src/ and the
# artwork: new messages come in unfinished, unused ones go. A test fails until they are translated.
LUPDATE ?= /usr/lib/qt6/bin/lupdate
translations: deps $(BUILD)/build.ninja
	python3 translations/words.py artwork $(BUILD)/artwork-words.cpp
	for ts in translations/scanbooth_*.ts; do \
		$(LUPDATE) -silent src $(BUILD)/artwork-words.cpp -locations none -no-obsolete -source-language en -ts $$ts || exit 1; \
	done

demo: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/src/program/scanbooth --demo out/demo

# The real-camera tests run after the others, a case at a time, each once: they start real
# pipelines on our own camera provider and PipeWire cameras.
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE "long|realcamera|phone|orca"
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -L realcamera

# The real window on dense screens (X11, weston and phoc at scales 1 to 3) and on the phone shell:
# servers of their own for every case, a minute or two in all, one at a time.
test-phone: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -L phone

# The real screen reader (Orca speaking through speech-dispatcher), about 20 seconds, alone.
test-screen-reader: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -L orca

# The long runs: the soak and the big monkey.
test-long: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -L long
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=120

# The picture path's fuzzer, built with clang, for FUZZ_SECONDS (default ten minutes). New inputs
# grow $(FUZZ_BUILD)/corpus; a crash, a hang or a runaway allocation is kept as a file in
# fuzz/crashes/ (make it a case of tests/corpus/fuzz-finds/) and fails the run.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DSCANBOOTH_TESTS=OFF -DSCANBOOTH_FUZZ=ON $(LAUNCHER)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target picture_fuzzer
	mkdir -p $(FUZZ_BUILD)/corpus fuzz/crashes
	$(FUZZ_BUILD)/fuzz/picture_fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=20 -rss_limit_mb=3072 -max_len=262144 \
		-print_final_stats=1 -artifact_prefix=fuzz/crashes/ $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/fuzz/seeds

# The unit tests and the monkey again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# (the build alone is sanitize-build, which CI makes while the other tests run).
sanitize-build: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSCANBOOTH_SANITIZE=ON -DSCANBOOTH_NOSANITIZE_TESTS=OFF $(LAUNCHER)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)

test-sanitize: sanitize-build
	cd $(SANITIZE_BUILD) && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE "long|nosanitize|realcamera"

bench: deps
	@$(MAKE) --no-print-directory deps PACKAGES="$(BENCH_PACKAGES)" CORPUS_PACKAGES=
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSCANBOOTH_TESTS=OFF -DSCANBOOTH_BENCH=ON $(LAUNCHER)
	cmake --build $(BUILD)-bench -j $(JOBS)
	$(BUILD)-bench/bench/run-bench

deb-deps: deps
	@$(MAKE) --no-print-directory deps PACKAGES="$(DEB_PACKAGES)" CORPUS_PACKAGES=

# scanbooth_VERSION_amd64.deb built here and scanbooth_VERSION_arm64.deb cross-built in the build
# root, both into out/deb/ and both checked with desktop-file-validate, appstreamcli and lintian.
deb: deb-deps
	JOBS=$(JOBS) packaging/deb.sh amd64
	packaging/chroot.sh ensure
	JOBS=$(JOBS) packaging/deb.sh arm64

# The tests' arm64 build under qemu-user in the build root (no server tests, no long ones), then the
# same scripts on amd64 and arm64 with their dumps and pictures compared.
test-arm64: deb-deps build
	JOBS=$(JOBS) NATIVE_BUILD=$(BUILD) packaging/test-arm64.sh

# The arm64 package installed into a clean arm64 root, with only what its Depends bring, running
# the tour and the scan scripts with the same dumps as the amd64 build.
deb-check: deb build
	NATIVE_BUILD=$(BUILD) packaging/install-check.sh

# Deletes the build root (several GB in the user's cache folder); the next deb or test-arm64 makes it again.
clean-chroot:
	packaging/chroot.sh remove

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) build-deb out build-fuzz
