/*
 * Plays Lua scripts through the command to show that preferences saved by one run reach the next
 * through an enciphered JSON file. A file that cannot be deciphered, or is nested too deeply, is
 * reported once and the run still ends with status 0.
 */
#include "base/files.h"
#include "host/utils/utils.h"
#include "support/command_test.h"

namespace Telvar::test {
namespace {

using OwnPreferences = CommandTest;

TEST_F(OwnPreferences, OutlastTheProcessInTheirFixedFormAndSurviveDamage) {
    const auto play = [this](const std::string& script) {
        const CommandResult run = Play("local P = Telvar.PlayerPrefs " + script);
        EXPECT_EQ(run.status, 0) << run.errors;
        return run;
    };
    // DeleteAll comes after Save, so it empties only the running state; the next run still finds
    // the saved keys.
    const std::string save = R"(
        P.SetInt("int", 5) P.SetFloat("float", 2) P.SetString("text", "中\n") P.SetInt("gone", 1)
        P.DeleteKey("gone") P.Save() P.DeleteAll() assert(not P.HasKey("int"))
    )";
    // Reading a key as another type gives the default: 7 where it is passed, 0 where it is not.
    const std::string check = R"(
        assert(P.GetInt("int") == 5 and P.GetFloat("float") == 2 and P.GetString("text") == "中\n")
        assert(P.GetInt("float", 7) == 7 and P.GetFloat("int") == 0 and P.GetString("gone", "none") == "none")
    )";
    play(save);
    EXPECT_THAT(play(check).output, HasSubstr("GetInt Error! key:float,The type of the value is not int !"));

    // What the random key enciphered is damage to any other.
    Write("game.json", R"({"settings": {"desKey": "abcd1234"}})");
    // The refused file leaves the preferences empty, and the same run then saves over it with the
    // new key.
    EXPECT_EQ(play("assert(not P.HasKey('int')) " + save).errors, "new PlayerPrefs fail!\n");
    EXPECT_EQ(Utils::DES_Decrypt(files::ReadText(folder / "data/qelvo/dev/userInfoLocalFile"), "abcd1234"),
              R"({"float":2.0,"int":5,"text":"\u4e2d\n"})");
}

TEST_F(OwnPreferences, RefuseAFileNestedTooDeeplyToBeWrittenBack) {
    Write("game.json", R"({"settings": {"desKey": "abcd1234"}})");
    const int depth = 100000;
    folder.Write("data/qelvo/dev/userInfoLocalFile",
                 Utils::DES_Encrypt(R"({"deep":)" + std::string(depth, '[') + std::string(depth, ']') + "}",
                                    "abcd1234"));
    // Saving after the refusal must add no second message.
    const CommandResult run = Play("local P = Telvar.PlayerPrefs P.SetInt('int', 5) P.Save()");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "new PlayerPrefs fail!\n");
}

}  // namespace
}  // namespace Telvar::test
