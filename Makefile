SOURCES = $(shell find app editor ui gameplay ads core platform engine tests bench \
                       -name '*.h' -o -name '*.cpp')

.PHONY: all run editor test soak bench format setup clean

all: setup
	cmake --preset release
	cmake --build --preset release

run: all
	build/carousel

editor: all
	build/carousel-editor

# The tests of the real window drive the optimised programs, so those are built too.
test: all
	@clang-format --dry-run --Werror $(SOURCES)
	cmake --preset threads
	cmake --build --preset threads
	ctest --preset threads
	cmake --preset test
	cmake --build --preset test
	ctest --preset test

# The tests of abuse at their full length, which takes a good while.
soak: setup
	cmake --preset test
	cmake --build --preset test
	CAROUSEL_SOAK=1 ctest --preset test --timeout 7200 --tests-regex 'Abuse|AKill'

bench: all
	cmake --build --preset release --target carousel-bench
	scripts/with_display.sh build/carousel-bench

format:
	@clang-format -i $(SOURCES)

setup:
	@scripts/setup.sh

clean:
	rm -rf build
