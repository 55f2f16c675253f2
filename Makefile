# The front door. Every target installs what is missing and builds what it needs.

.DEFAULT_GOAL = build
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 120
SOURCES = $(shell find src tests bench fuzz -name '*.h' -o -name '*.cpp')

.PHONY: run build test bench bench-check sanitize sanitize-addresses sanitize-threads fuzz format packages clean

# $(call compile,PRESET,TARGET)
compile = cmake --preset $(1) --log-level=WARNING >/dev/null && \
          cmake --build --preset $(1) --parallel $(JOBS) --target $(2)

run: packages
	@$(call compile,release,telvar)
	@tools/play-sample build/telvar

build: packages
	@$(call compile,release,all)

test: packages
	@$(call compile,release,all)
	@ctest --preset release --parallel $(JOBS)

bench: packages
	@$(call compile,release,telvar_bench)
	@build/telvar_bench

# Each group once to its end, judging no figure: for CI, where a timing is noise but a failing group a defect.
bench-check: packages
	@$(call compile,release,telvar_bench)
	@build/telvar_bench --check

sanitize: sanitize-addresses sanitize-threads

sanitize-addresses: packages
	@$(call compile,sanitize,all)
	@ctest --preset sanitize --parallel $(JOBS)

sanitize-threads: packages
	@$(call compile,threads,all)
	@ctest --preset threads --parallel $(JOBS)

fuzz:
	@tools/install-packages fuzz/packages.txt
	@$(call compile,fuzz,fuzzers)
	@tools/fuzz $(FUZZ_SECONDS)

format: packages
	@clang-format -i $(SOURCES)

# The reference of what scripts see, written from the registrations, and the checker's configuration from it.
.PHONY: docs
docs: packages
	@$(call compile,release,telvar_reference)
	@build/telvar_reference docs/telvar.d.lua docs/telvar.luacheckrc
	@echo "wrote docs/telvar.d.lua and docs/telvar.luacheckrc"

packages:
	@tools/install-packages

clean:
	rm -rf build build-*
