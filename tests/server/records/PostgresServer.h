// A real PostgreSQL server that the test program starts for itself: a cluster made with initdb in a fresh
// temporary folder, the server on a free loopback port with its socket in that folder, password
// authentication over TCP. One server serves the whole program: it starts on first use and stops, and its
// folder goes, when the program ends. Run as root, the cluster and the server belong to the "postgres"
// user, since PostgreSQL refuses to run as root.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class TPostgresServer {
public:
    // Why no server can run here (PostgreSQL is not installed); nothing when it can.
    static std::optional<std::string> MissingReason();
    // The program's server, started on first call. Raises std::runtime_error when it cannot start. Call it
    // first from the test's main thread: the server ends with the thread that started it.
    static TPostgresServer& Shared();

    TPostgresServer(const TPostgresServer&) = delete;
    TPostgresServer& operator=(const TPostgresServer&) = delete;
    ~TPostgresServer();

    // Makes a new, empty database and returns its name.
    std::string NewDatabase();
    // The address of Database for the server's user, with the server's password or the one given.
    std::string Address(const std::string& Database) const;
    std::string Address(const std::string& Database, const std::string& Password) const;
    const std::string& Password() const { return FPassword; }
    // Runs statements in Database as the server's user; raises std::runtime_error when they fail.
    void Execute(const std::string& Database, const std::string& Sql) const;

    // Stops the server (its clients lose their connections) and starts it again on the same port.
    void Stop();
    void Start();

private:
    explicit TPostgresServer(std::filesystem::path Binaries);

    // Runs a program of the installation as the cluster's owner, its output appended to the log.
    pid_t Spawn(const std::string& Program, const std::vector<std::string>& Arguments,
                bool DieWithTest) const;
    void InitCluster();
    // Starts the server on FPort; false when it exited before it accepted connections.
    bool TryStart();
    bool Running() const { return FServer > 0; }
    std::string LogText() const;

    std::filesystem::path FBinaries;
    std::filesystem::path FFolder;
    uid_t FOwner;
    gid_t FOwnerGroup;
    std::string FPassword;
    int FPort = 0;
    pid_t FServer = -1;
    int FDatabases = 0;
};
