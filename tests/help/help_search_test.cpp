// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/help_search.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace teeroll {
namespace {

// Folders and their files, and the folders listed in order.
struct FakeDisk {
    std::map<std::string, std::vector<std::string>> folders;
    std::vector<std::string> listed;

    // Returns a lister that appends each folder it is asked for to listed, then gives that
    // folder's names, or an empty list for a folder not in the map. The closure captures this, so
    // the FakeDisk must outlive every search that uses it.
    ListFiles Lister() {
        return [this](const std::string& folder) {
            listed.push_back(folder);
            const auto it = folders.find(folder);
            return it == folders.end() ? std::vector<std::string>{} : it->second;
        };
    }
};

// One row of the table. A path of nullopt means PATH is unset, and a found of nullopt means no
// file.
struct Case {
    const char* name;
    std::map<std::string, std::vector<std::string>> folders;
    const char* programDir;
    std::optional<std::string> path;
    std::optional<std::string> found;
    // The search stops at the first folder that holds the file, so later folders must not appear.
    // In the first row only "/opt/teeroll/" is asked, even though "/usr/bin/" also holds the file.
    std::vector<std::string> listed;  // folders asked, in order
};

// A folder holding only the exact spelling of the help file's name.
const std::vector<std::string> kHelp = {"Teeroll.HLP"};

// The rows fix several rules. Each folder is asked with one trailing "/" added when it lacks one.
// PATH is split on ':', and an empty entry between separators becomes "/". A trailing ':' adds
// nothing. The name matches whole and without regard to case, but the exact spelling wins within
// one folder.
std::vector<Case> Cases() {
    return {
        {"program folder first, PATH not looked at",
         {{"/opt/teeroll/", kHelp}, {"/usr/bin/", kHelp}}, "/opt/teeroll", "/usr/bin",
         "/opt/teeroll/Teeroll.HLP", {"/opt/teeroll/"}},
        {"program folder with its own trailing separator",
         {{"/opt/teeroll/", kHelp}}, "/opt/teeroll/", "", "/opt/teeroll/Teeroll.HLP", {"/opt/teeroll/"}},
        {"PATH entries in order, the earlier wins",
         {{"/b/", kHelp}, {"/c/", kHelp}}, "/prog", "/a:/b:/c", "/b/Teeroll.HLP", {"/prog/", "/a/", "/b/"}},
        {"entry with a trailing separator",
         {{"/b/", kHelp}}, "/prog", "/a/:/b/", "/b/Teeroll.HLP", {"/prog/", "/a/", "/b/"}},
        {"last entry without a final separator is searched",
         {{"/c/", kHelp}}, "/prog", "/a:/c", "/c/Teeroll.HLP", {"/prog/", "/a/", "/c/"}},
        {"empty entry searches the root folder in its place",
         {{"/", kHelp}, {"/c/", kHelp}}, "/prog", "/a::/c", "/Teeroll.HLP", {"/prog/", "/a/", "/"}},
        {"a final separator adds no empty entry",
         {{"/", kHelp}}, "/prog", "/a:", std::nullopt, {"/prog/", "/a/"}},
        {"a PATH of one separator is one empty entry",
         {{"/", kHelp}}, "/prog", ":", "/Teeroll.HLP", {"/prog/", "/"}},
        {"relative entry is searched as written",
         {{"bin/", kHelp}}, "/prog", "bin", "bin/Teeroll.HLP", {"/prog/", "bin/"}},
        {"nowhere", {{"/a/", {"other.hlp"}}}, "/prog", "/a:/b", std::nullopt, {"/prog/", "/a/", "/b/"}},
        {"empty PATH", {}, "/prog", "", std::nullopt, {"/prog/"}},
        {"PATH not set", {}, "/prog", std::nullopt, std::nullopt, {"/prog/"}},
        {"name in another case is found as the folder spells it",
         {{"/a/", {"README", "teeroll.hlp"}}}, "/prog", "/a", "/a/teeroll.hlp", {"/prog/", "/a/"}},
        {"upper case name", {{"/prog/", {"TEEROLL.HLP"}}}, "/prog", std::nullopt, "/prog/TEEROLL.HLP", {"/prog/"}},
        {"two spellings in one folder: the exact one",
         {{"/prog/", {"TEEROLL.HLP", "Teeroll.HLP", "teeroll.hlp"}}}, "/prog", std::nullopt,
         "/prog/Teeroll.HLP", {"/prog/"}},
        {"names that only look alike are not it",
         {{"/a/", {"Teeroll.HLP.bak", "Teeroll.HL", "xTeeroll.HLP", "Teeroll.hlp "}}}, "/prog", "/a", std::nullopt,
         {"/prog/", "/a/"}},
    };
}

TEST(SearchHelpFile, TableOfPlacesAndPaths) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // A fresh disk for each row, so listed holds only this search's folders.
        FakeDisk disk{c.folders, {}};
        // The view points into c.path, which lives until the loop moves on, past the call that
        // reads it.
        const std::optional<std::string_view> path =
            c.path ? std::optional<std::string_view>(*c.path) : std::nullopt;
        EXPECT_EQ(SearchHelpFile(c.programDir, path, disk.Lister()), c.found);
        EXPECT_EQ(disk.listed, c.listed);
    }
}

// An installed copy also looks in its data folder: after its own folder, before PATH.
TEST(SearchHelpFile, InstalledDataFolderBetweenProgramAndPath) {
    // Program folder and PATH are fixed at "/usr/bin" and "/a", so only the disk's contents change
    // from row to row.
    struct DataCase {
        const char* name;
        std::map<std::string, std::vector<std::string>> folders;
        std::optional<std::string> found;
        std::vector<std::string> listed;
    };
    const DataCase cases[] = {
        {"data folder before PATH", {{"/usr/share/teeroll/", kHelp}, {"/a/", kHelp}},
         "/usr/share/teeroll/Teeroll.HLP", {"/usr/bin/", "/usr/share/teeroll/"}},
        {"program folder before the data folder", {{"/usr/bin/", kHelp}, {"/usr/share/teeroll/", kHelp}},
         "/usr/bin/Teeroll.HLP", {"/usr/bin/"}},
        {"PATH after an empty data folder", {{"/a/", kHelp}}, "/a/Teeroll.HLP",
         {"/usr/bin/", "/usr/share/teeroll/", "/a/"}},
    };
    for (const DataCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDisk disk{c.folders, {}};
        // The fourth argument is the data folder. It is asked after "/usr/bin/" and before "/a/",
        // and not at all once the program folder holds the file.
        EXPECT_EQ(SearchHelpFile("/usr/bin", "/a", disk.Lister(), "/usr/share/teeroll"), c.found);
        EXPECT_EQ(disk.listed, c.listed);
    }
}

// On success both names take the full found path, replacing the short "Teeroll.hlp". A later
// failed search returns false and leaves them as they were.
TEST(FindHelpFile, SuccessSetsBothNamesFailureKeepsTheEarlierOnes) {
    GameState state;
    state.HelpFileName = "Teeroll.hlp";
    FakeDisk disk{{{"/b/", kHelp}}, {}};
    EXPECT_TRUE(FindHelpFile(state, "/prog", "/a:/b", disk.Lister()));
    EXPECT_EQ(state.HelpFilePath, "/b/Teeroll.HLP");
    EXPECT_EQ(state.HelpFileName, "/b/Teeroll.HLP");

    // With no folders every listing comes back empty, so the second search fails. The same disk is
    // used again.
    disk.folders.clear();
    EXPECT_FALSE(FindHelpFile(state, "/prog", "/a:/b", disk.Lister()));
    EXPECT_EQ(state.HelpFilePath, "/b/Teeroll.HLP");
    EXPECT_EQ(state.HelpFileName, "/b/Teeroll.HLP");
}

class HelpOnDisk : public ::testing::Test {
protected:
    // The process id and the test's name in the folder name keep concurrent test processes and
    // separate tests from sharing files.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("teeroll-help-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string program = (root / "program").string();
    std::string onPath = (root / "on-path").string();

    void SetUp() override {
        // Clears anything left by an earlier run that stopped before TearDown.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(onPath);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // Creates or truncates the file. Only its name matters to the search.
    static void Touch(const std::filesystem::path& file) { std::ofstream(file) << "<html></html>"; }
};

// Each call lists the folders afresh, so a file added between calls is seen. The program folder
// wins over PATH once it holds the file.
TEST_F(HelpOnDisk, FileCopiedInWhileRunningIsFoundAtTheNextSearch) {
    // The second entry names a folder that does not exist.
    const std::string path = onPath + ":" + (root / "missing").string();
    EXPECT_EQ(SearchHelpFile(program, path, ListFilesOnDisk), std::nullopt);
    Touch(std::filesystem::path(onPath) / "teeroll.HLP");
    EXPECT_EQ(SearchHelpFile(program, path, ListFilesOnDisk), onPath + "/teeroll.HLP");
    Touch(std::filesystem::path(program) / "Teeroll.HLP");
    EXPECT_EQ(SearchHelpFile(program, path, ListFilesOnDisk), program + "/Teeroll.HLP");
}

TEST_F(HelpOnDisk, OnlyFilesCountAndUnreadableFoldersAreSkipped) {
    // A directory named like the help file does not count, and a symlink to a file does. PATH
    // entries that are missing or that name a file are skipped, so only onPath yields a match.
    std::filesystem::create_directories(std::filesystem::path(program) / "Teeroll.HLP");
    Touch(root / "target.html");
    std::filesystem::create_symlink(root / "target.html", std::filesystem::path(onPath) / "TEEROLL.hlp");
    const std::string path = (root / "no-such-folder").string() + ":" + (root / "target.html").string() + ":" + onPath;
    EXPECT_EQ(SearchHelpFile(program, path, ListFilesOnDisk), onPath + "/TEEROLL.hlp");
    // A folder that cannot be listed gives an empty list rather than an error.
    EXPECT_TRUE(ListFilesOnDisk((root / "no-such-folder").string()).empty());
}

}  // namespace
}  // namespace teeroll
