/*
 * Checks how the game's resources folder is found, using real files under a temporary directory.
 * The fixture lays out paths for an installed game, a build tree and a checkout, and each test
 * creates the folders it needs before passing the places to ResourceFolder::Find. The result holds
 * either a folder or a report of what was looked at and why it was refused. Since Find reads the
 * disk when called, folders must be in their final state before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/resources/ResourceFolder.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::Platform {
namespace {
namespace fs = std::filesystem;

// Makes `folder` a resources folder with every required entry but those in `left out`.
void MakeResources(const fs::path& folder, const std::vector<std::string>& leftOut = {}) {
    fs::create_directories(folder);
    for (const std::string& entry : ResourceFolder::RequiredEntries()) {
        if (std::find(leftOut.begin(), leftOut.end(), entry) != leftOut.end()) continue;
        // The name decides the kind: MainScene.json becomes a small file, while a name without an
        // extension, such as Maps, becomes a folder.
        if (fs::path(entry).has_extension()) std::ofstream(folder / entry) << "{}";
        else fs::create_directories(folder / entry);
    }
}

// An installed game (prefix/bin/orvane, prefix/share/orvane), a developer's build tree and its checkout.
class ResourceFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(prefix / "bin");
        fs::create_directories(buildTree);
        // Only the checkout starts out complete. The installed, chosen and environment folders do
        // not exist until a test makes them.
        MakeResources(checkout);
    }

    // The fields are the chosen folder, the one from the environment, the executable, the build
    // tree and the checkout. These two sets differ only in where the executable lies, which
    // decides whether the checkout may be used.
    ResourceFolderPlaces Installed() const { return {{}, {}, prefix / "bin" / "orvane", buildTree, checkout}; }
    ResourceFolderPlaces InBuildTree() const { return {{}, {}, buildTree / "orvane", buildTree, checkout}; }

    // Declared first, because members are initialised in order and the paths below are built from
    // it.
    Testing::TemporaryDirectory root;
    fs::path prefix = root.path() / "usr";
    fs::path installedResources = prefix / "share" / "orvane";
    fs::path buildTree = root.path() / "src" / "build" / "debug";
    fs::path checkout = root.path() / "src" / "resources";
    fs::path chosen = root.path() / "edited";
    fs::path fromEnvironment = root.path() / "environment";
};

TEST_F(ResourceFolderTest, EachPlaceIsTakenInItsTurn) {
    MakeResources(installedResources);
    MakeResources(chosen);
    MakeResources(fromEnvironment);
    // The search looks for share/orvane next to the executable's own folder, so a program in
    // buildTree/tests meets this one. It must be passed over for the checkout, as it lacks the
    // required entries.
    fs::create_directories(buildTree / "share" / "orvane");  // an empty folder beside the developer's build

    struct Case {
        const char* name;
        ResourceFolderPlaces places;
        fs::path expected;
    };
    const ResourceFolderPlaces installed = Installed();
    const ResourceFolderPlaces inBuildTree = InBuildTree();
    // The last case has an executable in "debug-other", whose path begins with the same letters as
    // the build tree "debug". It must not count as inside, so nothing is found even though the
    // checkout is complete.
    for (const Case& c : {
             Case{"--resources before everything", {chosen, fromEnvironment, installed.executable, buildTree, checkout},
                  chosen},
             Case{"ORVANE_RESOURCES before the installed folder", {{}, fromEnvironment, installed.executable, {}, {}},
                  fromEnvironment},
             Case{"an installed game finds share/orvane beside bin/", installed, installedResources},
             Case{"a program in its build tree falls back to the checkout", inBuildTree, checkout},
             Case{"a build tree named with a trailing separator",
                  {{}, {}, buildTree / "tests" / "orvane_tests", buildTree.string() + "/", checkout},
                  checkout},
             Case{"a build tree beside one of the same name's prefix is not it",
                  {{}, {}, buildTree.string() + "-other/orvane", buildTree, checkout},
                  {}},
         }) {
        SCOPED_TRACE(c.name);
        const ResourceFolderSearch search = ResourceFolder::Find(c.places);
        EXPECT_EQ(search.folder, c.expected);
        // The report is empty exactly when a folder was found.
        EXPECT_EQ(search.report.empty(), !c.expected.empty()) << search.report;
    }
}

TEST_F(ResourceFolderTest, AFolderChosenByHandIsTheOnlyOneLookedAt) {
    MakeResources(installedResources);
    for (const bool viaOption : {true, false}) {
        SCOPED_TRACE(viaOption ? "--resources" : "ORVANE_RESOURCES");
        // The folder given here was never created. The search must fail on it and not fall back to
        // the complete installed one, which may not even be named in the report.
        ResourceFolderPlaces places = Installed();
        (viaOption ? places.chosen : places.environment) = chosen;
        const ResourceFolderSearch search = ResourceFolder::Find(places);
        EXPECT_EQ(search.folder, fs::path());
        EXPECT_NE(search.report.find(chosen.string() + " (" +
                                     (viaOption ? "given with --resources" : "from ORVANE_RESOURCES") +
                                     "): does not exist"),
                  std::string::npos)
            << search.report;
        EXPECT_EQ(search.report.find(installedResources.string()), std::string::npos) << search.report;
    }
}

TEST_F(ResourceFolderTest, AnInstalledGameNeverReachesIntoTheBuildersCheckout) {
    // The checkout is complete, but the executable lies outside the build tree. It is therefore
    // neither used nor mentioned: the whole report is compared, and it lists the installed place
    // alone.
    const ResourceFolderSearch search = ResourceFolder::Find(Installed());
    EXPECT_EQ(search.folder, fs::path());
    EXPECT_EQ(search.report, "cannot find the game's resources; looked in:\n  " + installedResources.string() +
                                 " (beside the executable " + (prefix / "bin" / "orvane").string() +
                                 "): does not exist\nInstall the game again, or give its resources folder with "
                                 "--resources DIR or ORVANE_RESOURCES=DIR.\n");
}

TEST_F(ResourceFolderTest, TheReportSaysWhyEachPlaceWasRefused) {
    // A developer's own install inside the build tree: both places are looked at, in order.
    const fs::path executable = buildTree / "bin" / "orvane";
    const fs::path beside = buildTree / "share" / "orvane";
    struct Case {
        const char* name;
        std::vector<std::string> leftOut;
        const char* reason;
    };
    for (const Case& c : {
             Case{"one folder missing", {"Maps"}, "is incomplete: it lacks Maps"},
             Case{"several entries missing", {"MainScene.json", "Dice", "Sounds"},
                  "is incomplete: it lacks MainScene.json, Dice and Sounds"},
             Case{"an empty folder", ResourceFolder::RequiredEntries(),
                  "is incomplete: it lacks MainScene.json, Buffs, Dice, I18n, Maps, Monsters and Sounds"},
         }) {
        SCOPED_TRACE(c.name);
        // MakeResources only adds entries, so what an earlier case left behind would fill the gaps
        // this one needs. Both folders are cleared first.
        fs::remove_all(beside);
        MakeResources(beside, c.leftOut);
        fs::remove_all(checkout);
        // The checkout has to be refused as well, or the search would succeed there and give no
        // report.
        MakeResources(checkout, {"I18n"});
        const ResourceFolderSearch search = ResourceFolder::Find({{}, {}, executable, buildTree, checkout});
        EXPECT_EQ(search.folder, fs::path());
        EXPECT_NE(search.report.find("looked in:\n  " + beside.string() + " (beside the executable " +
                                     executable.string() + "): " + c.reason + "\n  " + checkout.string() +
                                     " (the checkout this build tree was made from): is incomplete: it lacks I18n\n"),
                  std::string::npos)
            << search.report;
    }
}

TEST_F(ResourceFolderTest, EntriesOfTheWrongKindDoNotCount) {
    // Left out so that both names are free to be made as the other kind: Maps as a file and
    // MainScene.json as a folder. The report names them in the order of the required entries, not
    // in the order given here.
    MakeResources(chosen, {"Maps", "MainScene.json"});
    std::ofstream(chosen / "Maps") << "not a folder";
    fs::create_directories(chosen / "MainScene.json");
    const fs::path file = root.path() / "a-file";
    std::ofstream(file) << "not a folder";
    struct Case {
        fs::path folder;
        std::string reason;
    };
    for (const Case& c : {Case{chosen, "is incomplete: it lacks MainScene.json and Maps"},
                          Case{file, "is not a folder"}}) {
        SCOPED_TRACE(c.folder);
        // With the other places empty, the report can only be about this folder.
        const ResourceFolderSearch search = ResourceFolder::Find({c.folder, {}, {}, {}, {}});
        EXPECT_EQ(search.folder, fs::path());
        EXPECT_NE(search.report.find("(given with --resources): " + c.reason + "\n"), std::string::npos)
            << search.report;
    }
}

}  // namespace
}  // namespace Orvane::Platform
