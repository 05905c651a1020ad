#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string_view>

#include "engine/platform/Log.h"

namespace fuzz {

/// The fuzzer's bytes as the text a reader is given.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Readers log every problem they find; millions of lines would only slow the run.
inline void QuietLog() { engine::Log::SetStderrEnabled(false); }

/// A broken promise of the reader (not a crash the sanitizers would see): report and stop.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

}  // namespace fuzz
