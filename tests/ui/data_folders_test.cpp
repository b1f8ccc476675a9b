// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program works and reads its data: its own folder in a build, the player's
// folder with the installed data beside the program once installed.

#include "kit/data_folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace teeroll {
namespace {

// Makes any missing parent folders, then writes the bytes; a failed open ends only this helper,
// because ASSERT_TRUE returns from the void function it is in.
void Touch(const QString& path, const QByteArray& bytes = "x") {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

class WorkingFolders : public ::testing::Test {
protected:
    // A fresh empty root for each test, deleted with the fixture, so no case sees another test's
    // files.
    QTemporaryDir root;
    QString Path(const QString& name) const { return root.filePath(name); }
    void SetUp() override { ASSERT_TRUE(root.isValid()); }
};

TEST_F(WorkingFolders, BuildKeepsItsOwnFolderInstalledCopyWorksInThePlayers) {
    struct Case {
        const char* name;
        bool installedData;  // share/teeroll beside bin/
        bool readOnlyProgram;
        QString work, data;  // relative to the root
    };
    const Case cases[] = {
        {"a build", false, false, "bin", "bin"},
        {"a build that cannot be written", false, true, "player", "bin"},
        {"installed where the player may write (~/.local)", true, false, "player", "share/teeroll"},
        {"installed read-only", true, true, "player", "share/teeroll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears everything under the root, so a share/teeroll made by one case does not reach the
        // next; bin is then made again.
        QDir(Path("")).removeRecursively();
        QDir().mkpath(Path("bin"));
        if (c.installedData) QDir().mkpath(Path("share/teeroll"));
        if (c.readOnlyProgram) {
            if (::geteuid() == 0) continue;  // root writes anywhere; the installed-program test covers it
            // Only the owner's write bit goes from bin, which is how a build in a folder the
            // player cannot write is staged.
            QFile::setPermissions(Path("bin"), QFile::ReadOwner | QFile::ExeOwner);
        }
        // ChooseFolders is the only call made while bin may be read-only.
        const Folders f = ChooseFolders(Path("bin"), Path("player"));
        QFile::setPermissions(Path("bin"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(f.work, Path(c.work));
        // Only the data folder is normalised first, so a path reached through bin/.. still
        // matches, while the work folder must match exactly.
        EXPECT_EQ(QDir::cleanPath(f.data), Path(c.data));
    }
}

TEST_F(WorkingFolders, FirstStartMakesThePlayersFolderWithTheSampleCourses) {
    Touch(Path("data/Heron Creek.gpf"), "heron");
    Touch(Path("data/Windmill Hill.gpf"), "windmill");
    Touch(Path("data/dice1.wav"));
    // The source is made read-only so the check further down shows that the copy gets owner write
    // access all the same.
    QFile::setPermissions(Path("data/Heron Creek.gpf"), QFile::ReadOwner | QFile::ReadOther);
    // The work folder is first and the data folder second; the work folder does not exist yet,
    // several levels down.
    const Folders f{Path("home/.local/share/Teeroll"), Path("data")};

    ASSERT_TRUE(PrepareWorkFolder(f));
    QDir work(f.work);
    // Only the .gpf courses are copied, and the .wav stays in the data folder.
    EXPECT_EQ(work.entryList(QDir::Files, QDir::Name), (QStringList{"Heron Creek.gpf", "Windmill Hill.gpf"}));
    QFile copy(work.filePath("Heron Creek.gpf"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "heron");
    EXPECT_TRUE(copy.permissions() & QFile::WriteOwner) << "the player's copy is the player's to change";

    // A later start leaves the player's courses as they are, removed ones too.
    QFile::remove(work.filePath("Windmill Hill.gpf"));
    Touch(work.filePath("Heron Creek.gpf"), "edited");
    ASSERT_TRUE(PrepareWorkFolder(f));
    EXPECT_EQ(work.entryList(QDir::Files), QStringList{"Heron Creek.gpf"});
    QFile edited(work.filePath("Heron Creek.gpf"));
    ASSERT_TRUE(edited.open(QIODevice::ReadOnly));
    EXPECT_EQ(edited.readAll(), "edited");
}

// Unlike a folder that already holds a course, a folder holding only a .dat scores file still gets
// the sample courses.
TEST_F(WorkingFolders, PlayersFolderWithOnlyBestScoresGetsTheSamplesAgain) {
    Touch(Path("data/Heron Creek.gpf"));
    Touch(Path("player/Heron Creek.dat"), "\"Ann\",70\r\n");
    ASSERT_TRUE(PrepareWorkFolder({Path("player"), Path("data")}));
    EXPECT_TRUE(QFile::exists(Path("player/Heron Creek.gpf")));
}

TEST_F(WorkingFolders, APlayersFolderThatCannotBeMadeIsReported) {
    // A plain file stands where a folder is needed, so the folder cannot be made under it.
    Touch(Path("a-file"));
    EXPECT_FALSE(PrepareWorkFolder({Path("a-file/Teeroll"), Path("data")}));
}

TEST(DataFile, BareInTheWorkingFolderElseInTheDataFolder) {
    EXPECT_EQ(DataFile("dice1.wav"), "dice1.wav");
    // The data folder is state shared by the whole process, so it is set back to empty at the end
    // for the tests after this one.
    SetDataFolder("/usr/share/teeroll");
    EXPECT_EQ(DataFile("dice1.wav"), "/usr/share/teeroll/dice1.wav");
    SetDataFolder({});
    EXPECT_EQ(DataFile("dice1.wav"), "dice1.wav");
}

TEST(InstalledDataFolder, ShareTeerollBesideTheProgramsFolder) {
    // The parent of the program's folder with share/teeroll added, so /usr/bin gives
    // /usr/share/teeroll.
    EXPECT_EQ(InstalledDataFolder("/usr/bin"), "/usr/share/teeroll");
    EXPECT_EQ(InstalledDataFolder("/home/ann/.local/bin"), "/home/ann/.local/share/teeroll");
}

}  // namespace
}  // namespace teeroll
