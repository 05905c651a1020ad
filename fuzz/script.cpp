// A script for the play harness, read as `bidtown --script` reads its file.
#include "engine/script/ScriptParser.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Script script;
    engine::ScriptError error;
    if (!engine::ScriptParser::Parse(fuzz::Text(data, size), script, error))
        fuzz::Require(!error.message.empty(), "a refused script gave no reason");
    return 0;
}
