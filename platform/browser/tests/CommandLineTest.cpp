// The command line the application object appends to, the sub-process entry and the
// shared reference count.
#include <gtest/gtest.h>

#include "browser/BrowserLibrary.h"

using namespace browser;

namespace {

// Records the process type of each hook call and appends one name twice, so a test can count the
// calls.
class SwitchApp : public App {
public:
    std::vector<std::string> types;
    void OnBeforeCommandLineProcessing(const std::string& type, RefPtr<CommandLine> line) override {
        types.push_back(type);
        line->appendSwitchWithValue("disable-features", "A");
        line->appendSwitchWithValue("disable-features", "B");
    }
};

TEST(CommandLine, ReadsSwitchesAndKeepsRepeatedOnesApart) {
    // The program name in argv[0] is skipped, so four of the five entries are parsed.
    const char* argv[] = {"prog", "--type=renderer", "--flag", "plain", "--k=a=b"};
    RefPtr<CommandLine> line = CommandLine::fromArguments(5, argv);
    EXPECT_EQ(line->processType(), "renderer");
    EXPECT_TRUE(line->hasSwitch("flag"));
    EXPECT_EQ(line->switchValue("k"), "a=b");
    EXPECT_EQ(line->arguments(), std::vector<std::string>{"plain"});
    line->appendSwitchWithValue("k", "c");
    EXPECT_EQ(line->switchValues("k"), (std::vector<std::string>{"a=b", "c"}));
    EXPECT_FALSE(line->hasSwitch("missing"));
}

TEST(SubProcessEntry, RunsTheAppHookOnlyForSubProcesses) {
    RefPtr<SwitchApp> app = makeRef<SwitchApp>();
    const char* browserArgs[] = {"prog"};
    // Without a type switch the result is -1 and the hook stays uncalled; with one it is 0, after
    // a single hook call.
    EXPECT_EQ(executeProcess({1, browserArgs}, app), -1);
    EXPECT_TRUE(app->types.empty());
    const char* gpuArgs[] = {"prog", "--type=gpu-process"};
    EXPECT_EQ(executeProcess({2, gpuArgs}, app), 0);
    EXPECT_EQ(app->types, std::vector<std::string>{"gpu-process"});
}

// Reports its destruction through the test's own flag, which outlives the object.
class Counted : public RefCounted {
public:
    explicit Counted(bool& destroyed) : destroyed_(destroyed) {}
    ~Counted() override { destroyed_ = true; }
private:
    bool& destroyed_;
};

TEST(RefCounted, LastReleaseDestroysAndReportsIt) {
    bool destroyed = false;
    auto* object = new Counted(destroyed);
    // A plain new starts at count 0, unlike makeRef. The count then goes 1, 2, 1, 0, and the
    // second Release deletes the object, so only the flag may be read afterwards.
    EXPECT_FALSE(object->HasAtLeastOneRef());
    object->AddRef();
    EXPECT_TRUE(object->HasOneRef());
    object->AddRef();
    EXPECT_FALSE(object->HasOneRef());
    EXPECT_FALSE(object->Release());
    EXPECT_TRUE(object->HasOneRef());
    EXPECT_TRUE(object->Release());
    EXPECT_TRUE(destroyed);
}

}  // namespace
