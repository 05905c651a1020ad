// The sounds index loads all or nothing: a bad index leaves the manager without sounds and says why.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "src/audio/SoundLibrary.h"
#include "src/audio/SoundManager.h"
#include "support/EngineTest.h"

using namespace bidtown;
using namespace engine;
using testing_support::EngineTest;

// The reason names the list, the entry counted from 1 and the field. In the first row the good
// tick comes first and the bad loop second, hence "slots entry 2", and the good entry must be
// dropped along with the bad one.
TEST_F(EngineTest, ASoundIndexWithAnyBadEntryLoadsNothingAndSaysWhy) {
    const std::string good = R"({ "name": "tick", "file": "tick.ogg" })";
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // 1e999 is far above the largest double, about 1.8e308. It sits in a field the other rows
    // don't have, so one bad number anywhere in the index is enough to refuse it.
    const Case cases[] = {
        {"wrong-typed loop", R"({"slots": [)" + good + R"(, {"name": "b", "file": "b.ogg", "loop": "yes"}],
            "maleVoices": [], "femaleVoices": []})",
         R"(slots entry 2, field "loop" must be true or false)"},
        {"empty slot table", R"({"slots": [], "maleVoices": [], "femaleVoices": []})",
         R"(field "slots" must list at least one sound)"},
        {"voice without a file", R"({"slots": [)" + good + R"(], "maleVoices": [{"name": "m"}], "femaleVoices": []})",
         R"(maleVoices entry 1, field "file" is missing)"},
        {"voices not a list", R"({"slots": [)" + good + R"(], "maleVoices": {}, "femaleVoices": []})",
         R"(field "maleVoices" must be a list)"},
        {"number past the double range", R"({"slots": [)" + good + R"(], "maleVoices": [], "femaleVoices": [], "x": 1e999})",
         R"(field "x" holds a number beyond the range)"},
        {"no index", "", "can't be read: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row's position in the table names its folder, so the last row can't find a
        // sounds.json written by an earlier one.
        std::string folder = dataDir + "/sounds-" + std::to_string(&c - cases);
        std::filesystem::create_directories(folder);
        // Empty text means no index is written: the folder exists but the file doesn't, which
        // gives the "can't be read" reason.
        if (!c.text.empty()) std::ofstream(folder + "/sounds.json") << c.text;
        AudioClip::SetSoundsFolder(folder);
        log.Clear();
        SoundManager* manager = SoundLibrary::AddSoundManager(GameObject::Create("Sounds"));
        AudioClip::SetSoundsFolder("");
        EXPECT_TRUE(manager->audioSorces.empty());
        EXPECT_TRUE(manager->audioClips.empty());
        EXPECT_TRUE(manager->maleVoiceOverAudioClips.empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, folder + "/sounds.json: " + c.reason));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "The sound index " + folder + "/sounds.json is unusable"));
        Destroy(manager->gameObject());
    }
}
