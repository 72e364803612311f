#pragma once
// The fuzz targets: each takes one input of bytes, runs it through a reader of
// the program, and aborts on a fault the sanitizers would not see themselves
// (a round trip that changes what it wrote). Each also makes its own small
// seed corpus. They are built as libFuzzer programs with clang
// (ZR_FUZZ=ON) and always into fuzz_replay, which replays the seeds and the
// reproducers kept under tests/fuzz/regressions/<target>/.

#include <cstddef>
#include <cstdint>
#include <vector>

using FuzzBytes = std::vector<uint8_t>;

struct FuzzTarget
{
    const char* name;
    void (*run)(const uint8_t* data, size_t size);
    std::vector<FuzzBytes> (*seeds)();
};

// image_load, preset, kernel_ini, project, chunk.
const std::vector<FuzzTarget>& fuzzTargets();
const FuzzTarget* findFuzzTarget(const char* name);

// Once per process: HOME in a fresh temporary folder, a Qt application, the
// engine started quietly.
void fuzzInit();
// A temporary folder of the process for the targets' files.
const char* fuzzFolder();

// The targets, defined in their own files.
void fuzzImageLoad(const uint8_t* data, size_t size);
std::vector<FuzzBytes> imageLoadSeeds();
void fuzzPreset(const uint8_t* data, size_t size);
std::vector<FuzzBytes> presetSeeds();
void fuzzKernelIni(const uint8_t* data, size_t size);
std::vector<FuzzBytes> kernelIniSeeds();
void fuzzProject(const uint8_t* data, size_t size);
std::vector<FuzzBytes> projectSeeds();
void fuzzChunk(const uint8_t* data, size_t size);
std::vector<FuzzBytes> chunkSeeds();
