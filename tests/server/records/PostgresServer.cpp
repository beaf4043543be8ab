/*
 * Runs a private PostgreSQL server for tests: it finds the newest installed binaries, builds a
 * cluster in a new temporary folder with initdb, and starts postgres on a free loopback port with
 * a random password for the user "records". Shared builds one server per process on first use and
 * keeps a start failure, so later calls throw without trying again. Every child is started through
 * Spawn, which writes its output to the folder's log; LogText returns the tail of that log for
 * error messages. Stop and Start can restart the server on the same port, and Execute runs one
 * statement per short TCP connection.
 */
#include "server/records/PostgresServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <libpq-fe.h>
#include <memory>
#include <netinet/in.h>
#include <pwd.h>
#include <random>
#include <signal.h>
#include <sstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Installations are laid out as <Installations>/<major>/bin.
const fs::path Installations = "/usr/lib/postgresql";
const std::string User = "records";
// ReadyTimeout bounds both the wait for a new server to accept connections and the wait for a
// server to exit after SIGINT. PollInterval is the sleep between checks.
constexpr auto ReadyTimeout = std::chrono::seconds(30);
constexpr auto PollInterval = std::chrono::milliseconds(20);
// A fresh port can be taken by another test program between choosing it and the server binding it.
constexpr int StartAttempts = 5;

// The bin folder of the newest installed major version.
std::optional<fs::path> FindBinaries() {
    // A folder counts only if both initdb and postgres in its bin are executable. Its version is
    // atoi of the folder name, so "16" gives 16 and a name with no leading digits gives 0. The
    // error_code overload yields no entries when the folder is missing, instead of throwing.
    std::optional<fs::path> Newest;
    int NewestVersion = -1;
    std::error_code Error;
    for (const fs::directory_entry& Entry : fs::directory_iterator(Installations, Error)) {
        fs::path Bin = Entry.path() / "bin";
        if (access((Bin / "initdb").c_str(), X_OK) != 0 || access((Bin / "postgres").c_str(), X_OK) != 0)
            continue;
        int Version = std::atoi(Entry.path().filename().c_str());
        if (Version > NewestVersion) {
            NewestVersion = Version;
            Newest = Bin;
        }
    }
    return Newest;
}

// Binding port 0, left zero by Address{}, makes the kernel choose a free port, which getsockname
// reads back. The socket is then closed so postgres can bind that port.
int FreeLoopbackPort() {
    int Socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (Socket < 0) throw std::runtime_error("no socket for a free port");
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t Size = sizeof(Address);
    bool Found = bind(Socket, reinterpret_cast<sockaddr*>(&Address), Size) == 0 &&
                 getsockname(Socket, reinterpret_cast<sockaddr*>(&Address), &Size) == 0;
    close(Socket);
    if (!Found) throw std::runtime_error("no free loopback port");
    return ntohs(Address.sin_port);
}

// Holds "Pw" followed by four random_device values in hex, so it has only letters and digits. That
// lets Address put it into a URL without percent-encoding.
std::string RandomPassword() {
    std::random_device Random;
    std::ostringstream Text;
    Text << "Pw" << std::hex;
    for (int I = 0; I < 4; ++I)
        Text << Random();
    return Text.str();
}

// Installed by Execute so that server notices, such as those from CREATE DATABASE, are dropped
// instead of going to libpq's default output.
void IgnoreNotice(void*, const char*) {}
} // namespace

// Checks only that the binaries exist, not that a server can start from them.
std::optional<std::string> TPostgresServer::MissingReason() {
    if (FindBinaries()) return std::nullopt;
    return "PostgreSQL is not installed: no " + (Installations / "<version>/bin/initdb").string();
}

// Static locals make construction happen once. If it throws, the message is kept in Failure;
// because Failure is then non-empty, no later call tries again, and every call throws with that
// message.
TPostgresServer& TPostgresServer::Shared() {
    static std::unique_ptr<TPostgresServer> Server;
    static std::string Failure;
    if (!Server && Failure.empty()) {
        try {
            std::optional<fs::path> Binaries = FindBinaries();
            if (!Binaries) throw std::runtime_error(*MissingReason());
            Server.reset(new TPostgresServer(*Binaries));
        } catch (const std::exception& Error) {
            Failure = Error.what();
        }
    }
    if (!Server) throw std::runtime_error("the test PostgreSQL server cannot start: " + Failure);
    return *Server;
}

// PostgreSQL will not run as root, so under root the owner becomes the "postgres" user. The folder
// and every child then belong to that user.
TPostgresServer::TPostgresServer(fs::path Binaries)
    : FBinaries(std::move(Binaries)), FOwner(geteuid()), FOwnerGroup(getegid()), FPassword(RandomPassword()) {
    if (FOwner == 0) {
        const passwd* Owner = getpwnam("postgres");
        if (!Owner)
            throw std::runtime_error("running as root, and there is no \"postgres\" user to run PostgreSQL");
        FOwner = Owner->pw_uid;
        FOwnerGroup = Owner->pw_gid;
    }
    std::string Folder = (fs::temp_directory_path() / "ddz-records-pg.XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer itself, which is why it gets Folder.data().
    if (!mkdtemp(Folder.data())) throw std::runtime_error("no temporary folder for PostgreSQL");
    FFolder = Folder;
    try {
        if (chown(FFolder.c_str(), FOwner, FOwnerGroup) != 0)
            throw std::runtime_error("cannot give " + Folder + " to the PostgreSQL user");
        InitCluster();
        // Each attempt takes a new port. A TryStart that returns false, because the server exited,
        // leads to another try, up to StartAttempts, and the last failure throws with the log
        // tail. A TryStart that times out throws and leaves the loop at once.
        for (int Attempt = 1;; ++Attempt) {
            FPort = FreeLoopbackPort();
            if (TryStart()) break;
            if (Attempt == StartAttempts) throw std::runtime_error("PostgreSQL did not start:\n" + LogText());
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the folder is
        // removed here before the exception goes on.
        std::error_code Ignored;
        fs::remove_all(FFolder, Ignored);
        throw;
    }
}

TPostgresServer::~TPostgresServer() {
    Stop();
    std::error_code Ignored;
    fs::remove_all(FFolder, Ignored);
}

// Names run records_1, records_2 and so on, counted per server, and are created from the
// maintenance database "postgres".
std::string TPostgresServer::NewDatabase() {
    std::string Name = "records_" + std::to_string(++FDatabases);
    Execute("postgres", "CREATE DATABASE " + Name);
    return Name;
}

std::string TPostgresServer::Address(const std::string& Database) const {
    return Address(Database, FPassword);
}

// The password is inserted as given, without encoding, so tests can build addresses whose password
// libpq cannot decode.
std::string TPostgresServer::Address(const std::string& Database, const std::string& Password) const {
    return "postgresql://" + User + ":" + Password + "@127.0.0.1:" + std::to_string(FPort) + "/" + Database;
}

// Uses keyword and value pairs with expand_dbname 0, so Database is read only as a name and never
// as an address. The unique_ptrs free the connection and the result on every path, including the
// throws.
void TPostgresServer::Execute(const std::string& Database, const std::string& Sql) const {
    const std::string Port = std::to_string(FPort);
    const char* Keywords[] = {"host", "port", "user", "password", "dbname", nullptr};
    const char* Values[] = {"127.0.0.1",       Port.c_str(),     User.c_str(),
                            FPassword.c_str(), Database.c_str(), nullptr};
    std::unique_ptr<PGconn, decltype(&PQfinish)> Connection(PQconnectdbParams(Keywords, Values, 0),
                                                            &PQfinish);
    if (PQstatus(Connection.get()) != CONNECTION_OK)
        throw std::runtime_error("cannot connect to the test server: " +
                                 std::string(PQerrorMessage(Connection.get())));
    PQsetNoticeProcessor(Connection.get(), &IgnoreNotice, nullptr);
    std::unique_ptr<PGresult, decltype(&PQclear)> Result(PQexec(Connection.get(), Sql.c_str()), &PQclear);
    ExecStatusType Status = PQresultStatus(Result.get());
    if (Status != PGRES_COMMAND_OK && Status != PGRES_TUPLES_OK)
        throw std::runtime_error(Sql + ": " + PQerrorMessage(Connection.get()));
}

void TPostgresServer::Stop() {
    if (!Running()) return;
    // Polls without blocking until the child is reaped. After ReadyTimeout it sends SIGKILL and
    // waits for the child, then resets FServer to -1.
    kill(FServer, SIGINT); // fast shutdown: ends the sessions, then stops cleanly
    auto Deadline = std::chrono::steady_clock::now() + ReadyTimeout;
    int Status = 0;
    while (waitpid(FServer, &Status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > Deadline) {
            kill(FServer, SIGKILL);
            waitpid(FServer, &Status, 0);
            break;
        }
        std::this_thread::sleep_for(PollInterval);
    }
    FServer = -1;
}

void TPostgresServer::Start() {
    // Restarts on the same FPort, because the addresses stores already hold contain that port.
    // Attempts are 200 ms apart. If the server is running, the loop body never runs.
    for (int Attempt = 1; !Running(); ++Attempt) {
        if (TryStart()) return;
        if (Attempt == StartAttempts)
            throw std::runtime_error("PostgreSQL did not start again on port " + std::to_string(FPort) +
                                     ":\n" + LogText());
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

// Argv points into the strings of Words, which the child's copy of memory keeps alive until execv.
// Opening the log in append mode lets initdb and every later start write to one log.
pid_t TPostgresServer::Spawn(const std::string& Program, const std::vector<std::string>& Arguments,
                             bool DieWithTest) const {
    // Everything the child needs is made before fork: between fork and exec it only makes system calls.
    std::vector<std::string> Words{(FBinaries / Program).string()};
    Words.insert(Words.end(), Arguments.begin(), Arguments.end());
    std::vector<char*> Argv;
    for (std::string& Word : Words)
        Argv.push_back(Word.data());
    Argv.push_back(nullptr);
    const char* Folder = FFolder.c_str();
    const bool SwitchUser = geteuid() == 0;
    const pid_t Test = getpid();
    int Log = open((FFolder / "log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    int Null = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (Log < 0 || Null < 0)
        throw std::runtime_error("cannot open the PostgreSQL log in " + FFolder.string());
    pid_t Child = fork();
    if (Child == 0) {
        // The dup2 copies on 0, 1 and 2 do not carry O_CLOEXEC, so the child keeps them; the
        // original descriptors close at exec. On failure, _exit returns 127 without running the
        // parent's exit handlers or flushing its stdio buffers.
        if (dup2(Null, 0) < 0 || dup2(Log, 1) < 0 || dup2(Log, 2) < 0 || chdir(Folder) != 0) _exit(127);
        // Supplementary groups and the gid are dropped before setuid, because after setuid the
        // process could no longer change them.
        if (SwitchUser && (setgroups(0, nullptr) != 0 || setgid(FOwnerGroup) != 0 || setuid(FOwner) != 0))
            _exit(127);
        // A test program that dies takes its server with it (immediate shutdown).
        if (DieWithTest && (prctl(PR_SET_PDEATHSIG, SIGQUIT) != 0 || getppid() != Test)) _exit(127);
        // If the test died before prctl, getppid no longer equals Test and the signal would never
        // arrive, so the child exits instead.
        execv(Argv[0], Argv.data());
        _exit(127);
    }
    // The parent closes its descriptors whether or not fork succeeded.
    close(Log);
    close(Null);
    if (Child < 0) throw std::runtime_error("cannot start " + Program);
    return Child;
}

void TPostgresServer::InitCluster() {
    const fs::path PasswordFile = FFolder / "password";
    // The password file is given to the owner with mode 0600 so that initdb, running as that user,
    // can read it.
    std::ofstream(PasswordFile) << FPassword << '\n';
    if (chown(PasswordFile.c_str(), FOwner, FOwnerGroup) != 0 || chmod(PasswordFile.c_str(), 0600) != 0)
        throw std::runtime_error("cannot give the password file to the PostgreSQL user");
    // Local socket connections are trusted and TCP needs a scram-sha-256 password. That is why
    // TryStart pings over the socket without a password, while Execute and Address use TCP with
    // one.
    pid_t InitDb =
        Spawn("initdb",
              {"-D", (FFolder / "data").string(), "-U", User, "--pwfile=" + PasswordFile.string(),
               "--auth-local=trust", "--auth-host=scram-sha-256", "-E", "UTF8", "--locale=C", "--no-sync"},
              false);
    int Status = 0;
    waitpid(InitDb, &Status, 0);
    // The password file is removed whatever initdb's outcome.
    fs::remove(PasswordFile);
    if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0)
        throw std::runtime_error("initdb failed:\n" + LogText());
}

bool TPostgresServer::TryStart() {
    const std::string Port = std::to_string(FPort);
    // -k puts the socket in the folder. Turning off fsync, synchronous_commit and full_page_writes
    // gives up durability for speed.
    FServer = Spawn("postgres",
                    {"-D", (FFolder / "data").string(), "-p", Port, "-k", FFolder.string(), "-c",
                     "listen_addresses=127.0.0.1", "-c", "fsync=off", "-c", "synchronous_commit=off", "-c",
                     "full_page_writes=off"},
                    true);
    // Asked through the socket in our own folder, so a server of another program on the port cannot answer.
    const char* Keywords[] = {"host", "port", "user", "dbname", "connect_timeout", nullptr};
    // A host that is a path makes libpq use that folder's socket. A connect_timeout of "2" limits
    // each ping to two seconds.
    const char* Values[] = {FFolder.c_str(), Port.c_str(), User.c_str(), "postgres", "2", nullptr};
    auto Deadline = std::chrono::steady_clock::now() + ReadyTimeout;
    while (std::chrono::steady_clock::now() < Deadline) {
        if (PQpingParams(Keywords, Values, 0) == PQPING_OK) return true;
        int Status = 0;
        // A child that has already exited, for example because the port was taken, gives false so
        // the caller can try again.
        if (waitpid(FServer, &Status, WNOHANG) == FServer) {
            FServer = -1;
            return false;
        }
        std::this_thread::sleep_for(PollInterval);
    }
    // On timeout the server is stopped before throwing, so no unready process is left behind.
    Stop();
    throw std::runtime_error("PostgreSQL did not take connections within 30 seconds:\n" + LogText());
}

std::string TPostgresServer::LogText() const {
    std::ifstream Log(FFolder / "log");
    std::string Text((std::istreambuf_iterator<char>(Log)), std::istreambuf_iterator<char>());
    // Keeps the last 4000 bytes, so a 10000-byte log gives bytes 6000 to 9999.
    constexpr std::size_t Tail = 4000;
    return Text.size() > Tail ? Text.substr(Text.size() - Tail) : Text;
}
