// The SQLite store: the contract on a file and in memory; a file reopened; files it must refuse when it
// opens them (read-only, not a database, another program's tables); another connection's write lock; and a
// writer killed at a random moment in the middle of its results.
#include "platform/TempFolder.h"
#include "records/DdzSqliteRecords.h"
#include "server/records/OtherSqliteConnection.h"
#include "server/records/RecordsContract.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// One folder for the whole program, made on the first call and shared by every file store the
// contract suite makes.
TTempFolder& StoreFolder() {
    static TTempFolder Folder;
    return Folder;
}

// The counter gives each store a new file, records1.db, records2.db and so on, so each case starts
// empty; a reused name would bring back an earlier case's records.
std::unique_ptr<TDdzPlayerRecords> NewFileStore() {
    static int Made = 0;
    return std::make_unique<TDdzSqliteRecords>(
        StoreFolder().File("records" + std::to_string(++Made) + ".db"));
}

// SQLite gives each connection to ":memory:" its own database, so each store made here starts
// empty and vanishes with it.
std::unique_ptr<TDdzPlayerRecords> NewMemoryStore() {
    return std::make_unique<TDdzSqliteRecords>(":memory:");
}

// StoreName puts "File" or "Memory" into the test names, so the two instantiations run the same
// cases under names that tell them apart.
INSTANTIATE_TEST_SUITE_P(SqliteFile, RecordsContract, ::testing::Values(TRecordsStore{"File", NewFileStore}),
                         StoreName);
INSTANTIATE_TEST_SUITE_P(SqliteMemory, RecordsContract,
                         ::testing::Values(TRecordsStore{"Memory", NewMemoryStore}), StoreName);

// The message of the failure to open the store at Path, empty when it opened.
std::string OpeningFailure(const std::string& Path, std::chrono::milliseconds BusyTimeout = 100ms) {
    // The store is opened and destroyed inside the try, so an error raised while opening becomes
    // the returned message.
    try {
        TDdzSqliteRecords Store(Path, BusyTimeout);
        return {};
    } catch (const EDdzRecordsError& Error) {
        return Error.what();
    }
}

const TDdzRankingDay Monday = "2025-03-03";
const TDdzRankingDay Tuesday = "2025-03-04";
// The three players of the cases here; each enters with 1000 beans, so their beans sum to 3000 as
// long as results move none in all.
const std::vector<std::int64_t> Players{20001, 20002, 20003};

void EnterPlayers(TDdzPlayerRecords& Store) {
    for (const std::int64_t UserID : Players)
        Store.Enter(UserID, "玩家" + std::to_string(UserID), 1000);
}

// The I-th of a stream of results: one winner takes 2 from each of the others, and the day changes every
// fifth result.
std::vector<TDdzResultLine> StreamResult(int I) {
    std::vector<TDdzResultLine> Lines;
    for (std::size_t Seat = 0; Seat < Players.size(); ++Seat)
        Lines.push_back(Seat == std::size_t(I % 3) ? ResultLine(Players[Seat], 4, true)
                                                   : ResultLine(Players[Seat], -2, false, I % 7 == 0));
    return Lines;
}
TDdzRankingDay StreamDay(int I) {
    return I / 5 % 2 ? Tuesday : Monday;
}

// Each test gets its own temporary folder, with the store's file path inside it.
class SqliteRecordsTest : public ::testing::Test {
protected:
    TTempFolder Folder;
    std::string Path = Folder.File("records.db");
};

TEST_F(SqliteRecordsTest, ReopeningTheFileKeepsEverything) {
    std::vector<TDdzPlayerRecord> Before;
    std::vector<TDdzRankEntry> Ranking;
    {
        TDdzSqliteRecords Store(Path);
        EnterPlayers(Store);
        // Results 0 to 3 all fall on Monday, so every player has played that day and the ranking
        // holds all three.
        for (int I = 0; I < 4; ++I)
            Store.WriteResult(StreamResult(I), StreamDay(I));
        for (const std::int64_t UserID : Players)
            Before.push_back(*Store.Find(UserID));
        Ranking = Store.DayRanking(Monday, 10);
    }
    // A new store on the same file must read back the records and ranking written before the first
    // one was destroyed.
    TDdzSqliteRecords Again(Path);
    for (std::size_t I = 0; I < Players.size(); ++I)
        EXPECT_EQ(Again.Find(Players[I]), Before[I]);
    EXPECT_EQ(Again.DayRanking(Monday, 10), Ranking);
    EXPECT_EQ(Ranking.size(), 3u);

    TOtherSqliteConnection Other(Path);
    // A separate connection reads the marks in the file's header and its journal mode, so all
    // three must be stored in the file itself, the write-ahead log mode included.
    EXPECT_EQ(Other.Value("PRAGMA user_version"), std::to_string(TDdzSqliteRecords::SchemaVersion));
    EXPECT_EQ(Other.Value("PRAGMA application_id"), std::to_string(TDdzSqliteRecords::ApplicationID));
    EXPECT_EQ(Other.Value("PRAGMA journal_mode"), "wal");
}

// A file at Path that the store must refuse, and what its message says.
struct TBadFile {
    const char* Name;
    void (*Make)(const std::string& Path);
    const char* Says;
};

// The temporary connection runs Sql and is destroyed at the end of the statement, so the file is
// closed before the store opens it.
void MakeOtherDatabase(const std::string& Path, const char* Sql) {
    TOtherSqliteConnection(Path).Run(Sql);
}

const TBadFile BadFiles[] = {
    {"garbage bytes",
     [](const std::string& Path) {
         std::string Bytes(8192, '\0');
         // A fixed seed gives the same 8192 bytes on every run.
         std::mt19937 Random(17);
         for (char& Byte : Bytes)
             Byte = char(Random());
         std::ofstream(Path, std::ios::binary) << Bytes;
     },
     "不是数据库"},
    {"a short text file",
     [](const std::string& Path) { std::ofstream(Path) << "user_id,beans\n20001,1000\n"; }, "不是数据库"},
    {"another program's database",
     [](const std::string& Path) { MakeOtherDatabase(Path, "CREATE TABLE notes (line TEXT)"); },
     "不是玩家记录库"},
    {"a newer version of the records",
     [](const std::string& Path) {
         // A valid store is made first and only its user_version is then raised to 2, so the file
         // holds the records' own tables but a newer schema version.
         TDdzSqliteRecords{Path};
         MakeOtherDatabase(Path, "PRAGMA user_version = 2");
     },
     "版本是 2"},
    {"the records' mark without their table",
     [](const std::string& Path) {
         // The records' mark, which the static_assert below ties to ApplicationID, with version 1,
         // yet the players table has only its key column.
         MakeOtherDatabase(Path, "PRAGMA application_id = 1145330258; PRAGMA user_version = 1; "
                                 "CREATE TABLE players (user_id INTEGER PRIMARY KEY)");
     },
     "表不完整"},
    {"a folder", [](const std::string& Path) { fs::create_directory(Path); }, "无法打开"},
};

TEST_F(SqliteRecordsTest, RefusesAtOpeningAFileThatIsNotItsRecordsAndLeavesItAsItWas) {
    static_assert(TDdzSqliteRecords::ApplicationID == 1145330258, "the mark the cases write");
    int Number = 0;
    for (const TBadFile& Case : BadFiles) {
        SCOPED_TRACE(Case.Name);
        const std::string File = Folder.File("bad" + std::to_string(++Number) + ".db");
        Case.Make(File);
        // A folder has no contents to read, so for it the comparison is between two empty strings.
        const auto Contents = [&File] { return fs::is_regular_file(File) ? TTempFolder::Read(File) : ""; };
        const std::string Before = Contents();
        // The message must name the file and give the case's reason, and the file's bytes must not
        // change: refusing a file writes nothing into it.
        const std::string Failure = OpeningFailure(File);
        EXPECT_THAT(Failure, HasSubstr(File));
        EXPECT_THAT(Failure, HasSubstr(Case.Says));
        EXPECT_EQ(Contents(), Before);
    }
}

// Opens the store at Path in a child process that runs as an ordinary user (root may write anything);
// returns the message of the failure, empty when it opened.
std::string OpeningFailureAsOrdinaryUser(const std::string& Path) {
    // The child sends the message through the pipe; its exit status tells apart a child that could
    // not drop root (2), one that could not write the whole message (3) and success (0).
    int Pipe[2];
    if (pipe(Pipe) != 0) return "no pipe";
    const pid_t Child = fork();
    if (Child == 0) {
        close(Pipe[0]);
        // 65534 serves as both uid and gid. As root, the supplementary groups and the group are
        // dropped first, since after setuid the process may no longer change them; started as
        // another user, the child keeps that user.
        constexpr uid_t Nobody = 65534;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0))
            _exit(2);
        const std::string Failure = OpeningFailure(Path);
        const bool Written = write(Pipe[1], Failure.data(), Failure.size()) == ssize_t(Failure.size());
        // _exit ends the child without running the exit handlers and static destructors it shares
        // with the parent.
        _exit(Written ? 0 : 3);
    }
    // The parent closes its write end so read returns 0 once the child has exited; the loop
    // gathers the message in pieces of up to 512 bytes.
    close(Pipe[1]);
    std::string Failure;
    char Buffer[512];
    for (ssize_t Got; (Got = read(Pipe[0], Buffer, sizeof Buffer)) > 0;)
        Failure.append(Buffer, std::size_t(Got));
    close(Pipe[0]);
    int Status = 0;
    // Reaps the child; a failed child fails the test, but the gathered message is still returned.
    waitpid(Child, &Status, 0);
    EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << "the child failed: " << Status;
    return Failure;
}

// A store folder and file the ordinary user may read but not write, and what the message says.
struct TReadOnlyCase {
    const char* Name;
    fs::perms FolderMode;
    bool MakeFile;
    bool UsersFile; // the file belongs to the ordinary user and he may write it
    const char* Says;
};

TEST_F(SqliteRecordsTest, RefusesAtOpeningAStoreItCannotWrite) {
    using P = fs::perms;
    // ReadOnly is r-x for owner, group and others: a folder with it may be entered and listed but
    // not written.
    const P ReadOnly =
        P::owner_read | P::owner_exec | P::group_read | P::group_exec | P::others_read | P::others_exec;
    const TReadOnlyCase Cases[] = {
        {"a read-only file", ReadOnly | P::owner_write, true, false, "只读"},
        {"a new file in a read-only folder", ReadOnly, false, false, "无法打开"},
        {"a writable file in a read-only folder", ReadOnly, true, true, "只读"},
    };
    // The test folder stays writable by its owner alone, so the test can make each case's
    // subfolder while the ordinary user cannot write in it.
    fs::permissions(Folder.Path(), ReadOnly | P::owner_write);
    int Number = 0;
    for (const TReadOnlyCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const std::string Place = Folder.File("store" + std::to_string(++Number));
        const std::string File = Place + "/records.db";
        fs::create_directory(Place);
        if (Case.MakeFile) {
            // The file is made and filled by the test process before any mode is tightened, and
            // closed when Store goes out of scope.
            TDdzSqliteRecords Store(File);
            EnterPlayers(Store);
        }
        // As root the file goes to the user the child becomes; otherwise the child runs as the
        // test's own user, who already owns it.
        if (Case.UsersFile && geteuid() == 0) {
            ASSERT_EQ(chown(File.c_str(), 65534, 65534), 0);
        }
        // The file becomes r--r--r--, plus owner write where the ordinary user owns it.
        if (Case.MakeFile)
            fs::permissions(File, P::owner_read | P::group_read | P::others_read |
                                      (Case.UsersFile ? P::owner_write : P::none));
        // The folder's mode is set last, after the file is in place, since a read-only folder
        // would refuse the new file.
        fs::permissions(Place, Case.FolderMode);
        const std::string Failure = OpeningFailureAsOrdinaryUser(File);
        EXPECT_THAT(Failure, HasSubstr(File));
        EXPECT_THAT(Failure, HasSubstr(Case.Says));
        // Gives the owner full rights on the case's folder back once the child is done.
        fs::permissions(Place, P::owner_all);
    }
}

TEST_F(SqliteRecordsTest, AWriteLockHeldBeyondTheBusyTimeoutFailsTheOpeningAndEveryWrite) {
    TDdzSqliteRecords Store(Path, 100ms);
    EnterPlayers(Store);
    TOtherSqliteConnection Other(Path);
    // BEGIN IMMEDIATE takes the database's write lock on the other connection and keeps it until
    // the ROLLBACK below.
    Other.Run("BEGIN IMMEDIATE");

    // Opening a second store under the lock must fail once its 100ms busy timeout runs out, with a
    // message about the lock.
    EXPECT_THAT(OpeningFailure(Path, 100ms), HasSubstr("锁"));
    const auto Before = Store.Find(20001);
    try {
        Store.WriteResult(StreamResult(0), Monday);
        ADD_FAILURE() << "the result was written under another connection's lock";
    } catch (const EDdzRecordsError& Error) {
        EXPECT_THAT(Error.what(), HasSubstr("锁"));
    }
    // Enter writes too, so it must fail the same way.
    EXPECT_THROW(Store.Enter(20009, "新来的", 1000), EDdzRecordsError);
    EXPECT_EQ(Store.Find(20001), Before) << "reading goes on under the lock";

    // Once the lock is gone the same result is written, and a single game shows that the refused
    // attempt left nothing behind.
    Other.Run("ROLLBACK");
    Store.WriteResult(StreamResult(0), Monday);
    EXPECT_EQ(Store.Find(20001)->Games, 1);
}

TEST_F(SqliteRecordsTest, ALockReleasedWithinTheBusyTimeoutIsWaitedFor) {
    { TDdzSqliteRecords{Path}; }
    TOtherSqliteConnection Other(Path);
    // The lock is taken on the calling thread before the releasing thread starts, so it is surely
    // held when the store then waits; the thread commits after 300ms, well inside the 10s busy
    // timeout.
    const auto HoldLock = [&Other] {
        Other.Run("BEGIN IMMEDIATE");
        return std::thread([&Other] {
            std::this_thread::sleep_for(300ms);
            Other.Run("COMMIT");
        });
    };
    std::thread Release = HoldLock();
    TDdzSqliteRecords Store(Path, 10s);
    // Release is joined before HoldLock runs again, since both uses share the Other connection.
    Release.join();
    EnterPlayers(Store);
    Release = HoldLock();
    // The write must wait out the 300ms lock rather than fail.
    Store.WriteResult(StreamResult(0), Monday);
    Release.join();
    EXPECT_EQ(Store.Find(20001)->Games, 1);
}

// Writes the stream of results until it is killed.
[[noreturn]] void WriteResultsUntilKilled(const std::string& Path) {
    try {
        TDdzSqliteRecords Store(Path);
        for (int I = 0;; ++I)
            Store.WriteResult(StreamResult(I), StreamDay(I));
    } catch (...) {
        _exit(3);
    }
}

TEST_F(SqliteRecordsTest, AWriterKilledAtAnyMomentLeavesEveryResultWholeOrAbsent) {
    {
        TDdzSqliteRecords Store(Path);
        EnterPlayers(Store);
    }
    // A fresh seed each run varies the kill moments; SCOPED_TRACE prints it with any failure so
    // the run can be repeated.
    const unsigned Seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(Seed));
    std::mt19937 Random(Seed);
    std::int32_t Games = 0;
    for (int Round = 0; Round < 8; ++Round) {
        const pid_t Writer = fork();
        ASSERT_GE(Writer, 0);
        if (Writer == 0) WriteResultsUntilKilled(Path);
        // Waits 10 to 120ms, so the kill lands at a different point of the writing each round.
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution(10, 120)(Random)));
        kill(Writer, SIGKILL);
        int Status = 0;
        waitpid(Writer, &Status, 0);
        // A writer that exited on its own has failed, so only death by the signal is accepted.
        ASSERT_TRUE(WIFSIGNALED(Status)) << "the writer stopped by itself: " << Status;

        // The store is opened anew after every kill, reading back whatever the killed writer left
        // in the file.
        TDdzSqliteRecords Store(Path);
        std::int64_t Beans = 0, Score = 0, DayScore = 0, Wins = 0;
        const TDdzPlayerRecord First = *Store.Find(Players[0]);
        for (const std::int64_t UserID : Players) {
            const TDdzPlayerRecord Record = *Store.Find(UserID);
            // Every result names all three players, so a result written in part would leave their
            // game counts or days unequal.
            EXPECT_EQ(Record.Games, First.Games) << "every player of every result counted";
            EXPECT_EQ(Record.Day, First.Day);
            Beans += Record.Beans;
            Score += Record.Score;
            DayScore += Record.DayScore;
            Wins += Record.Wins;
        }
        // Each result moves zero beans, zero score and, since all three share one day, zero day
        // score; with one winner per result, wins equal games.
        EXPECT_EQ(Beans, 3000);
        EXPECT_EQ(Score, 0);
        EXPECT_EQ(DayScore, 0);
        EXPECT_EQ(Wins, First.Games);
        // Games never go down across rounds: a kill may lose the result in progress, but not those
        // written before.
        EXPECT_GE(First.Games, Games);
        Games = First.Games;
    }
    // At least one of the eight writers must have got a result in before its kill.
    EXPECT_GT(Games, 0);
}

} // namespace
