# The front door. Every target installs what is missing and builds what it needs.

.DEFAULT_GOAL = build
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests bench -name '*.h' -o -name '*.cpp')

.PHONY: run build test bench sanitize format packages clean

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

sanitize: packages
	@$(call compile,sanitize,all)
	@ctest --preset sanitize --parallel $(JOBS)

format: packages
	@clang-format -i $(SOURCES)

packages:
	@tools/install-packages

clean:
	rm -rf build build-*
